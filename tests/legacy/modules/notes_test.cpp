// The older notes screen and its spelling check.
#include "clientpages/notebook.h"
#include "data/schema/comments.h"
#include "legacy/modules/case_fixture.h"

#include <QScopeGuard>

namespace ksw::testing {
namespace {

// The older notes screen holds the client's text while it is open and writes it back on Done. The
// tests change or lock the row in between, to see when texts are merged, when the user is asked,
// and whether a refusal costs any typing. open_on stores the row before it opens the screen,
// because the screen starts from the stored text. notebook() reads the table and not the screen,
// so it shows what was really saved.
class OlderNotes : public OlderCaseTest {
protected:
    void open_on(const QString& text) {
        office.add_row({{comments::client_id, id}, {comments::comments, text}});
        run("comments");
    }
    QString notebook() { return office.stored(id, comments::comments); }
};

TEST_F(OlderNotes, AStampGoesInAtTheCaretAndDoneIsTheOnlyWayOut) {
    run("comments");
    user.keys("ab");
    // The caret now stands between the two letters, so the stamp must split them: "a", the stamp,
    // then "b".
    user.press(Qt::Key_Left);
    user.press(Qt::Key_F8);
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.app().state.whereami, "COMMENTS");
    user.click("Done");
    EXPECT_EQ(notebook(), "a\n\r---    Wednesday            March 10, 2010        10:00:00    By : OM \n\rb");
    EXPECT_EQ(office.stored(id, comments::clilname), "Adams");
    EXPECT_EQ(user.app().tables[comments::comments], notebook()) << "as the current notes tab reads it";
}

TEST_F(OlderNotes, ARowWithOnlyTheNameKeyIsTakenOverButNotANamesakesRow) {
    // Both rows have the client's name, in other capitals, and the same accident date. The one
    // with another client's id must be left alone, and the one without an id is taken over. Its
    // text tells them apart: an empty owner gives "of .".
    for (const QString& owner : {QString("2001010109:00:00"), QString()})
        office.add_row({{comments::client_id, owner},
                        {comments::clilname, "ADAMS"},
                        {comments::clifname, "Ann"},
                        {comments::accdate, accident},
                        {comments::comments, "of " + owner + '.'}});
    run("comments");
    user.click("Done");
    EXPECT_EQ(office.rows(comments::table, id).size(), 1);
    EXPECT_EQ(notebook(), "of .");
}

TEST_F(OlderNotes, AnEntryAddedMeanwhileIsKeptAndARewritingIsAskedAbout) {
    open_on("Old.");
    user.type("Notes", "New.");
    // The colleague's text still begins with the old one, so what was added can be told apart and
    // put after "New.".
    office.change(id, {{comments::comments, with_entry("Old.", " Letter sent")}});
    user.click("Done");
    EXPECT_EQ(notebook(), "New. Letter sent\r\n-");

    run("comments");
    user.type("Notes", "Mine");
    // "Theirs" does not continue the text the screen started from, so nothing can be merged and
    // the user has to choose.
    office.change(id, {{comments::comments, "Theirs"}});
    user.click("Done");
    user.answer("Replace That Version", "No");
    user.answer("NOT Been Saved", "No");
    EXPECT_EQ(notebook(), "Theirs");
    // Both questions were answered No, so the screen is still open with "Mine" in it, and Done can
    // be tried again.
    user.click("Done");
    user.answer("Replace That Version", "Yes");
    EXPECT_EQ(notebook(), "Mine");
}

TEST_F(OlderNotes, ARefusedDoneKeepsTheText) {
    open_on("Old.");
    user.type("Notes", "New.");
    {
        const tables::Cursor colleague = office.locked(id, comments::table);
        user.click("Done");
        user.answer("");
        user.answer("NOT Been Saved", "No");
    }
    // The lock ended with the block above, and the typed text is still there to be saved.
    user.click("Done");
    EXPECT_EQ(notebook(), "New.");
}

TEST_F(OlderNotes, OnlyAFinishedSpellingCheckChangesTheText) {
    const QString text = "Okafor didn't recieve form SR1x.\n\rOkafor has an injurry. OM";
    open_on(text);
    user.click("Check Spelling");
    user.click("Ignore All");
    user.click("Change");
    // One correction was already made, but cancelling the check discards it with the rest.
    user.click("Cancel");
    EXPECT_TRUE(user.text("Notes").contains("recieve"));

    user.click("Check Spelling");
    // Ignoring the name once covers its second occurrence too, so the next word offered is the
    // misspelt "recieve".
    user.click("Ignore All");
    EXPECT_EQ(user.text("Change To"), "receive");
    user.click("Change");
    // The suggestion can be overtyped, and the typed word goes into the text.
    user.type("Change To", "ailment");
    user.click("Change");
    user.answer("The spelling check is complete.");
    user.click("Done");
    EXPECT_EQ(notebook(), "Okafor didn't receive form SR1x.\n\rOkafor has an ailment. OM");
}

TEST_F(OlderNotes, AMissingDictionaryIsNamed) {
    qputenv("DICPATH", office.make_folder().path().toLocal8Bit());
    // The variable belongs to the whole process. The guard removes it however the test ends, or
    // later spelling tests would look in the empty folder.
    const auto unset = qScopeGuard([] { qunsetenv("DICPATH"); });
    open_on("teh");
    user.click("Check Spelling");
    user.answer("the English dictionary (en_US.aff and en_US.dic) was not found");
}

} // namespace
} // namespace ksw::testing
