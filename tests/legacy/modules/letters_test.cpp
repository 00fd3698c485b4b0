// The older letter screens.
#include "data/file_names.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/comments.h"
#include "data/schema/form_let.h"
#include "data/schema/let_prog.h"
#include "data/schema/settings.h"
#include "platform/fields/display.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The older letter screens are run against an Office that brings its own letters, each made of a
// row in form_let and layout files in the office folder. Letters are numbered from 1, and one
// number finds both parts: letter 3 is the third row and Let_3.frx. The tests compare rows, files,
// printed text and notes after working the screens. Some of them change a table behind an open
// screen to see whether it reads the data afresh. The count in shipped is taken before any test
// adds a letter, so new ones are shipped + 1 and onwards.
class OlderLetters : public ::testing::Test {
protected:
    Record letter(int number) { return office.rows(form_let::table).at(number - 1); }
    QString description(int number) { return letter(number)[form_let::letdescrip]; }
    QByteArray layout(int number) {
        return read_file(office.folder.filePath(QString("Let_%1.frx").arg(number)));
    }
    // The text goes to whatever has the focus, so the prompt must already be open.
    static void reply(Driver& user, const QString& text) {
        user.keys(text);
        user.press(Qt::Key_Return);
    }

    static constexpr int to_the_doctor = 3;
    Office office;
    const int shipped = static_cast<int>(office.rows(form_let::table).size());
    const QString adams = office.add_client("Adams", "Ann");
};

TEST_F(OlderLetters, AddTakesTheTemplateAndCopyTheLetterWithoutItsProtection) {
    Driver user(office, {.run = "form_let"});
    // Copy stays disabled until a letter has been chosen from the list.
    EXPECT_FALSE(user.enabled("Copy"));
    user.click_line(description(to_the_doctor));
    // The original is protected before it is copied, or the check that the copy is unprotected
    // would prove nothing.
    user.click("Protect This Letter (Y/N)");
    user.answer("Print Time Modifications ?", "Yes");
    user.click("Copy");
    user.answer("Copy Selected Letter?", "Yes");
    reply(user, "the copy");
    user.click("Add");
    reply(user, "the new one");

    EXPECT_TRUE(letter(to_the_doctor)[form_let::protectit]);
    EXPECT_FALSE(letter(shipped + 1)[form_let::protectit]);
    EXPECT_EQ(letter(shipped + 1)[form_let::let_body], letter(to_the_doctor)[form_let::let_body]);
    EXPECT_EQ(layout(shipped + 1), layout(to_the_doctor));
    // Joining the two fields checks both at once: the description is stored in capitals and the
    // body is empty.
    EXPECT_EQ(description(shipped + 2) + letter(shipped + 2)[form_let::let_body], "THE NEW ONE");
    // A new letter gets the layout of letter 1, whichever letter is selected at the time.
    EXPECT_EQ(layout(shipped + 2), layout(1));
}

TEST_F(OlderLetters, NoLetterIsMadeFromFilesThatAreMissing) {
    // Removing one of letter 1's files stops both ways of making a letter, since Add uses it as
    // the template and Copy has it selected.
    ASSERT_TRUE(QFile::remove(office.folder.filePath("Let_1.frt")));
    Driver user(office, {.run = "form_let"});
    user.click_line(description(1));
    user.click("Add");
    user.answer("No Letter Was Added.");
    user.click("Copy");
    user.answer("Copy Selected Letter?", "Yes");
    user.answer("Selected Letter Has No Associated File");
    EXPECT_EQ(office.rows(form_let::table).size(), shipped);
}

TEST_F(OlderLetters, TestItShowsTheLetterAndTheMainScreenKeepsItsClient) {
    Driver user(office, {.run = "form_let"});
    // The client picked here serves the trial letter. It reaches the envelope lines, while the
    // main table stays on Adams, as the last check shows.
    user.click_line("Sample");
    user.click_line(description(1));
    user.click("Test It");
    user.press(Qt::Key_Return);
    EXPECT_THAT(user.app().state.enveline[0].toStdString(), HasSubstr("Sample"));
    user.close_window();
    user.click("Exit");
    EXPECT_EQ(user.app().tables[auto_::client_id], adams);
}

TEST_F(OlderLetters, ALetterNamesThePickedDoctorAndIsStampedInTheNotesAlone) {
    office.add_row({{clidocs::client_id, adams},
                    {clidocs::pass_id, "Main Client Doc"},
                    {clidocs::doc_clinic, "First Clinic"}});
    // This doctor's row carries the client's name but no client id. The list must find it as well
    // as the row keyed by id.
    office.add_row(
        {{clidocs::clilname, "Adams"}, {clidocs::clifname, "Ann"}, {clidocs::doc_clinic, "Older Clinic"}});
    Driver user(office, {.run = "printlet"});
    user.click("Select Secondary Def.");
    user.answer("No Additional Defendants Available For This Client");
    user.click("Select Secondary Doctor");
    EXPECT_EQ(user.lines(), (QStringList{"First Clinic", "Older Clinic"}));
    user.double_click_line("Older Clinic");
    user.click_line(description(to_the_doctor));
    // The notes change after the screen has opened. The stamp must be added to the text as it is
    // now stored, or these words would be lost.
    office.change(adams, {{comments::comments, "Written meanwhile"}});
    user.click("Print Letter");
    user.press(Qt::Key_Return);

    ASSERT_EQ(user.printer.jobs().size(), 1);
    EXPECT_THAT(pdf_text(user.printer.jobs()[0].file),
                AllOf(HasSubstr("Older Clinic"), Not(HasSubstr("First Clinic"))));
    // The whole text is compared, including the \n\r line ends and the sender's name filled up to
    // 35 characters.
    EXPECT_EQ(office.stored(adams, comments::comments),
              "Written meanwhile\n\r---    Wednesday            March 10, 2010        10:00:00\n\r    "
              "Printed Letter ( " +
                  description(to_the_doctor) + " )    Sender : " + padded(Office::user_name, 35) + "\n\r");
    // The stamp goes into the existing notes row, without a second one, and let_prog gets no
    // entry.
    EXPECT_EQ(office.rows(comments::table, adams).size(), 1);
    EXPECT_THAT(office.rows(let_prog::table, adams), IsEmpty());

    // The doctor chosen for the letter still holds when the envelope is opened afterwards.
    user.click("Print Envelope");
    EXPECT_TRUE(user.sees("Older Clinic"));
}

TEST_F(OlderLetters, TheEnvelopeShowsItsLinesAndTheFourthReturnLineWhenChosenBeforeOpening) {
    const auto shown = [](const Driver& user, const char* name) {
        QStringList lines;
        for (int line = 1; line <= 4; ++line)
            lines << user.text(name + QString::number(line));
        return lines;
    };
    {
        // The inner block ends this run before the next one starts, so the second run has to take
        // the setting from what was stored.
        Driver user(office, {.run = "envelope"});
        EXPECT_EQ(shown(user, "cline"),
                  (QStringList{"Your Law Office", "100 Main Street, Suite 200", "Your City, CA 90000", ""}));
        EXPECT_EQ(shown(user, "enveline"),
                  (QStringList{"Envelope Address Information Is", "Available Only After The Printing",
                               "Of A Properly Designed Letter!", ""}));
        EXPECT_FALSE(user.widget("cline1").focusPolicy() & Qt::TabFocus);
        user.enter(settings::ret_lines, "4");
        // The number of return lines is read when the window opens. Changing it to 4 does not fill
        // the fourth line here, but it survives Cancel and shows in the next run.
        EXPECT_EQ(user.text("cline4"), "");
        user.click("Cancel");
    }
    Driver user(office, {.run = "envelope"});
    EXPECT_EQ(user.text("cline4"), "(555)555-0100");
}

TEST_F(OlderLetters, TheEnvelopeHasItsOwnButtonOrderFrameAndRestoreCaption) {
    Driver user(office, {.run = "envelope"});
    // Together the two comparisons fix the order from left to right: Print, Cancel, Save Settings.
    EXPECT_LT(user.widget("Cancel").x(), user.widget("Save Settings").x());
    EXPECT_GT(user.widget("Cancel").x(), user.widget("Print").x());
    EXPECT_FALSE(user.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    user.click("Restore Settings");
    EXPECT_EQ(user.window_title(), "Select File To Restore");
    user.press(Qt::Key_Escape);
    user.answer("Process Aborted.  File Not Found...");
}

TEST_F(OlderLetters, HereTheFlagMeansProtected) {
    Driver user(office, {.run = "printlet"});
    user.click_line(description(1));
    // A second cursor plays the other desk. It is not moved after opening and writes to the row it
    // is on, which is why the first letter is the one selected above.
    tables::Cursor stored = office.database.open(form_let::table);
    ASSERT_TRUE(stored.write(form_let::protectit, true));
    user.click("Modify Body of Letter");
    user.answer("elected to Protect It");
    // The flag is cleared behind the open screen, and the next click must go through. A screen
    // that remembered the flag would refuse again.
    ASSERT_TRUE(stored.write(form_let::protectit, false));
    user.click("Modify Body of Letter");
    EXPECT_EQ(user.window_name(), "v_bodyedit");
}

TEST_F(OlderLetters, ADescriptionIsStoredWhenItsBoxIsLeft) {
    Driver user(office, {.run = "mod_desc"});
    user.click_line(description(2));
    user.enter(form_let::letdescrip, "A first one");
    EXPECT_EQ(description(2), "A first one");
    user.click_line("A first one");
    // Letter 2 is now the first line although description(2) still finds it in the second row, so
    // the list does not follow row order.
    EXPECT_EQ(user.lines().first(), "A first one");
}

} // namespace
} // namespace ksw::testing
