// The notes tab and the notebook behind it.
#include "clientpages/case_fixture.h"
#include "data/schema/comments.h"
#include "support/windows/printed.h"

namespace ksw::testing {
namespace {

using namespace std::chrono_literals;

// Checks how text gets into a client's notebook: by the first visit to the tab, by a new entry
// joined on at save, or by a supervisor changing the text itself. The helpers start such an entry
// or change, and notebook() reads the stored text back, so a test can compare the exact
// characters, line breaks included, with what the screen shows.
struct Notes : CaseTest {
    QString notebook() { return office.stored(adams, comments::comments); }
    void write(const QString& text) {
        user.click("Add New Comments");
        user.keys(text);
    }
    // Sets the supervisor's flag directly and so passes over the password. The cursor is sent to
    // the end because keys typed afterwards are expected behind the existing text.
    void modify() {
        user.app().state.super_pass = true;
        user.click("Modify Comments");
        user.click(comments::comments);
        user.press(Qt::CTRL | Qt::Key_End);
    }

    const QString header = "Notes for :Adams, Ann     Client ID#:" + adams;
    // The line ends in "\n\r", not "\r\n". The box shows this pair as one line break, but the
    // notebook must keep it as it is.
    const QString stamp = "---    Wednesday            March 10, 2010        10:00:00    By: OM\n\r";
};

TEST_F(Notes, TheFirstVisitStartsTheNotebookAndTakesOverTheDriverInOneCommit) {
    office.change(adams, {{auto_::spec_purp1, "Baker, Bob"}, {auto_::spec_purp2, "   * 10-0002 *"}});
    {
        // While the client's row is locked, the driver cannot be cleared there, so the notebook
        // must not be started either; otherwise the driver could be taken over twice.
        const auto held = office.locked(adams, auto_::table);
        open_tab(11);
        EXPECT_THAT(office.rows(comments::table, adams), IsEmpty());
    }
    open_tab(3);
    user.type(auto_::employer, "Pending");
    // Several visits, made during an unsaved edit, must still give one notebook row with one
    // driver line. Cancel then drops the employer but not the notebook.
    for (const char* tab : {"11", "10", "11"})
        user.tab(tab);
    user.click("Cancel");

    EXPECT_EQ(office.rows(comments::table, adams).size(), 1U);
    // The two parts are padded to 45 and 20 characters: "   * 10-0002 *" has 14, so six blanks
    // follow.
    EXPECT_EQ(notebook(), header + "\r\nDriver : " + QString("Baker, Bob").leftJustified(45) +
                              "   * 10-0002 *      \r\n\r\n-");
    EXPECT_EQ(office.stored(adams, auto_::spec_purp1) + office.stored(adams, auto_::spec_purp2), "");
    EXPECT_EQ(office.stored(adams, auto_::employer), "");
    user.click("Next Client");
    EXPECT_TRUE(user.text(comments::comments).startsWith("Notes for :Baker"));
}

TEST_F(Notes, AnEntryKeepsTheTimeOfItsBeginningAndJoinsTheNotebookAsItIsAtSave) {
    open_tab(11);
    write("Called.");
    EXPECT_FALSE(user.has(comments::comments) || user.has("Add New Comments"));
    user.wait(2s);
    // Someone else's text arrives while the entry is being written. The entry is joined to this
    // text and not to the one first shown, after its trailing blanks are cut, and the stamp still
    // says 10:00:00 despite the two seconds.
    office.change(adams, {{comments::comments, header + " A letter went out.  "}});
    {
        const auto held = office.locked(adams, comments::table);
        user.click("Save");
        user.answer("nother user");
    }
    save();
    EXPECT_EQ(notebook(), header + " A letter went out." + stamp + "Called.\r\n-");
    EXPECT_TRUE(user.text(comments::comments).endsWith("By: OM\nCalled.\n-"));
}

TEST_F(Notes, NothingCancelledAndNoSingleCharacterEverReachesTheNotebook) {
    open_tab(11);
    write("Forget this.");
    user.click("Cancel");
    EXPECT_FALSE(user.has("new_note"));
    modify();
    user.keys("And this.");
    user.click("Cancel");
    write("");
    // type replaces the whole entry, stamp included, which leaves one character. Such an entry is
    // not stored, but its box stays open with the text.
    user.type("new_note", "x");
    save();
    EXPECT_EQ(notebook(), header);
    ASSERT_TRUE(user.has("new_note"));
    EXPECT_EQ(user.text("new_note"), "x");

    user.type("new_note", "xy");
    save();
    EXPECT_EQ(notebook(), header + "xy\r\n-");
    EXPECT_FALSE(user.has("new_note"));
}

TEST_F(Notes, OnlyTheSupervisorChangesTheNotebookAndItsLineBreaksStay) {
    // Three kinds of line break are mixed here, and a change at the end must leave them untouched.
    const QString written = stamp + "One\r\nTwo\n-";
    office.add_row({{comments::client_id, adams}, {comments::comments, written}});
    open_tab(11);
    user.click("Modify Comments");
    user.give_password("NOPE");
    user.answer("Invalid MASTER Password!");
    user.click(comments::comments);
    user.keys("x");
    EXPECT_FALSE(editing());

    modify();
    user.keys(" Three");
    save();
    EXPECT_EQ(notebook(), written + " Three");

    // The supervisor's flag is still set after moving on, yet the next client's notebook is closed
    // to typing until Modify Comments is clicked again.
    modify();
    user.click("Next Client");
    user.click(comments::comments);
    user.keys("x");
    EXPECT_FALSE(editing());
}

TEST_F(Notes, AllOfItOrTheSelectionIsPrinted) {
    office.add_row({{comments::client_id, adams}, {comments::comments, stamp + "First line\r\nLast line"}});
    open_tab(11);
    user.click(comments::comments);
    user.press(Qt::CTRL | Qt::Key_End);
    // Selects the last line only. The selection has to survive the click on the first print icon,
    // since the second prints from it.
    user.press(Qt::SHIFT | Qt::Key_Home);
    for (const char* icon : {"Print All Notes", "Print Selected Notes"}) {
        user.click(icon);
        user.answer("Your report has been sent to the printer!");
    }
    EXPECT_THAT(pdf_text(user.printer.jobs().at(0).file), HasSubstr("By: OM\nFirst line\nLast line"));
    EXPECT_THAT(pdf_text(user.printer.jobs().at(1).file),
                AllOf(HasSubstr("Last line"), Not(HasSubstr("First"))));
    EXPECT_EQ(user.app().state.selected_comments, "");

    // A selection belongs to its client; printing here must not bring back the previous one's
    // line.
    user.click("Next Client");
    user.click("Print Selected Notes");
    user.answer("Your report has been sent to the printer!");
    EXPECT_THAT(pdf_text(user.printer.jobs().at(2).file), Not(HasSubstr("Last line")));
}

} // namespace
} // namespace ksw::testing
