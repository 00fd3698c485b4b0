// The screens that look after the library, their gates, and the envelope screen.
#include "correspondence/envelopes/v_envelope.h"
#include "correspondence/fixture.h"
#include "correspondence/letters/letter_sets.h"
#include "data/file_names.h"
#include "data/schema/auto.h"
#include "data/schema/settings.h"
#include "support/disk/folder_contents.h"

namespace ksw::testing {
namespace {

// Works the screens that maintain the letter library, and the envelope screen, through clicks,
// keys and answers to messages, then compares tables, files and print jobs with what is expected.
// The fixture adds to the shared one a read of the stored settings row and the steps that start an
// import. The steps follow the order in which the screens put up their messages. Where a refusal
// is expected, a test counts the letters, or lists a folder before and after, to show that nothing
// changed. A second office or a second cursor plays the other desk.
class LetterSetup : public AtWork {
protected:
    // Takes the row from the table at the call, so a check after Save sees what was stored and not
    // what the screen shows. The table must hold a row, because front() of an empty list is
    // undefined.
    Record stored_settings() { return office.rows(settings::table).front(); }

    // Works on the driver it is given, since one test imports into a second office. The import
    // screen must be open already, and the message that follows the choice of the file is left to
    // the caller.
    static void import(Driver& importer, const QString& layout) {
        importer.click("Proceed with Import");
        importer.pick_path(layout);
    }
};

// The typed 0999 is found as 2000 after Exit, while 1001 is kept as typed.
TEST_F(LetterSetup, CellsAreStoredAsTheyAreLeftAndStrayNumbersMendedAtTheEnd) {
    user.go_to_client(baker);
    open_letters(user, "Modify Letter Descriptions / Sort Order");
    user.click_line("REPRESENTATION");
    user.type(form_let::letdescrip, "Second");
    user.press(Qt::Key_Down);
    // Moving down is enough to store the cell: the table is read here while the screen is still
    // open.
    EXPECT_EQ(office.rows(form_let::table)[1][form_let::letdescrip], "Second");
    // Key_Down has moved to the third row's description, so the tab carries 0999 into that row's
    // sort order. Both are read back below as letters[2].
    user.keys("Third\t0999");
    user.click_line("DEMAND");
    EXPECT_EQ(user.text(form_let::letdescrip), "DEMAND LETTER");
    user.type(form_let::sort_order, "1001");
    user.click("Exit");

    const auto letters = office.rows(form_let::table);
    EXPECT_EQ(letters[2][form_let::letdescrip] + letters[2][form_let::sort_order], "Third2000");
    EXPECT_EQ(letters[3][form_let::sort_order], "1001");
    EXPECT_THAT(user.app().state.comboname_display.toStdString(), HasSubstr("Adams"));
}

TEST_F(LetterSetup, ALetterTravelsToAnotherOffice) {
    change_letter(office, 6, {{form_let::isapproved, false}});
    open_letters(user, "Export Form Letters");
    user.click("Proceed with Export");
    user.answer("Files have been copied");
    user.click_line("SPANISH");
    user.click("Proceed with Export");
    // The second export finds the set that the first one left and asks before removing it. After
    // Yes just the four files of the Spanish letter remain, so the list below can be exact.
    user.answer("remove previously exported files", "Yes");
    user.answer("export_letters  ]");
    const QDir exported(office.folder.filePath("export_letters"));
    const QString name = "CLIENT_LETTER_SPANISH_______10_00_00";
    // QDir::Name sorts with regard to case, so the upper-case .frt and .frx come before the
    // lower-case .mem and .txt. A mismatch ends the test, as the import below needs the .frx.
    ASSERT_THAT(exported.entryList(QDir::Files, QDir::Name),
                ElementsAre(name + ".frt", name + ".frx", name.toLower() + ".mem", name.toLower() + ".txt"));

    Office other;
    Driver importer(other);
    open_letters(importer, "Import Form Letters");
    import(importer, exported.filePath(name + ".frx"));
    importer.answer("letter #1602 ");
    // Index 5 is the sixth row, the letter whose approval was withdrawn above. The import appends,
    // so the other office has it as its last row.
    const Record sent = office.rows(form_let::table)[5];
    const Record received = other.rows(form_let::table).back();
    EXPECT_EQ(received[form_let::letdescrip], sent[form_let::letdescrip]);
    EXPECT_EQ(received[form_let::let_body], sent[form_let::let_body]);
    // The letter was sent unapproved, so the approval here comes from the import and not from the
    // set.
    EXPECT_TRUE(received[form_let::isapproved]);
    EXPECT_EQ(read_file(other.folder.filePath("Let_9.frx")), read_file(office.folder.filePath("Let_6.frx")));
}

TEST_F(LetterSetup, TheExportClearsOnlyItsOwnSetsAndNeverWritesOutsideTheDataFolder) {
    const QDir exported(office.folder.filePath("export_letters"));
    const QString earlier = "CLIENT_LETTER_OLD____________09_15_00";
    // The four extensions together make a complete set, the kind that the export removes after a
    // Yes.
    for (const char* extension : {".frx", ".frt", ".mem", ".txt"})
        write_file(exported.filePath(earlier + extension), "earlier");
    // An incomplete set, and a file of the office's own.
    write_file(exported.filePath("DRAFT_LETTER_10_15_00.frx"), "draft");
    write_file(exported.filePath("for the other office.txt"), "notes");
    open_letters(user, "Export Form Letters");
    user.click("Proceed with Export");
    user.answer("remove previously exported files", "Yes");
    user.answer("Files have been copied");
    // The pattern has to match the whole joined list, so a seventh file would fail it. The set of
    // 09_15_00 is gone, the draft and the notes have stayed, and the new set is recognised by its
    // time, 10_00_00.
    EXPECT_THAT(exported.entryList(QDir::Files, QDir::Name).join(' ').toStdString(),
                ::testing::MatchesRegex("DRAFT_LETTER_10_15_00.frx [^ ]+10_00_00.frt [^ ]+10_00_00.frx "
                                        "for the other office.txt [^ ]+10_00_00.mem [^ ]+10_00_00.txt"));

    const QDir outside = office.make_folder();
    // The folder moves away with its files and a link takes its old name, so the path in exported
    // now leads out of the data folder. The listing taken next is therefore not empty, and a
    // removed file would show as well as an added one.
    ASSERT_TRUE(QDir().rename(exported.path(), outside.filePath("export_letters")));
    ASSERT_TRUE(QFile::link(outside.filePath("export_letters"), exported.path()));
    const auto before = folder_contents(outside.path());
    user.click("Proceed with Export");
    user.answer("export_letters is a link to " +
                QDir::toNativeSeparators(outside.filePath("export_letters")) +
                ", outside the data folder; nothing is written there.");
    EXPECT_EQ(folder_contents(outside.path()), before);
}

TEST_F(LetterSetup, ALayoutThatIsALinkIsNeitherExportedNorCopiedAndAnImportKeepsToItsOwnFiles) {
    const QDir outside = office.make_folder();
    write_file(outside.filePath("private.txt"), "only for this desk");
    const QDir exported(office.folder.filePath("export_letters"));
    // Either half of the layout may be the link, so both are tried, and each pass puts the real
    // file back for the next.
    for (const QString name : {"Let_6.frx", "Let_6.frt"}) {
        SCOPED_TRACE(name.toStdString());
        const QString layout = office.folder.filePath(name);
        const QString kept = office.folder.filePath("kept");
        // QFile::link does not replace an existing file, so the layout has to step aside first.
        ASSERT_TRUE(QFile::rename(layout, kept));
        ASSERT_TRUE(QFile::link(outside.filePath("private.txt"), layout));
        const auto before = folder_contents(outside.path());
        open_letters(user, "Export Form Letters");
        user.click_line("SPANISH");
        user.click("Proceed with Export");
        user.answer(name + " is a symbolic link; it is not exported, since its contents could come from "
                           "outside the data folder.");
        // This holds too if the export folder was not made at all, because the listing of a folder
        // that does not exist is empty.
        EXPECT_THAT(exported.entryList(QDir::Files), IsEmpty());
        user.click("Exit");

        open_letters(user, "Create/Modify Form Letters");
        user.click_line("SPANISH");
        user.click("Create");
        user.answer("MOST LIKE");
        user.answer("Have you selected", "Yes");
        user.answer(name + " is a symbolic link; it is not copied, since");
        user.click("Exit");
        EXPECT_EQ(office.rows(form_let::table).size(), shipped_letters);
        EXPECT_EQ(folder_contents(outside.path()), before);
        // Removing a link leaves its target alone. It must go before the rename, which fails while
        // the name is taken.
        ASSERT_TRUE(QFile::remove(layout));
        ASSERT_TRUE(QFile::rename(kept, layout));
    }

    // An import writes only the letter's own files: a link planted under the new letter's name refuses the
    // write, and stays, and what was written before it is taken back.
    const QDir sets = office.make_folder();
    write_letter_set(
        sets, "Plain",
        {"PLAIN",
         "Dear Sir",
         {read_file(office.folder.filePath("Let_6.frx")), read_file(office.folder.filePath("Let_6.frt"))}});
    // The link stands in for one file of the pair. An import that stopped there and kept the other
    // would leave Let_9.frx behind and fail the check below.
    const QString planted = office.folder.filePath("Let_9.frt");
    ASSERT_TRUE(QFile::link(outside.filePath("private.txt"), planted));
    const auto before = folder_contents(outside.path());
    open_letters(user, "Import Form Letters");
    import(user, sets.filePath("Plain.frx"));
    user.answer("Let_9.frt is a symbolic link, and nothing is written through one");
    EXPECT_FALSE(office.folder.exists("Let_9.frx"));
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    EXPECT_EQ(office.rows(form_let::table).size(), shipped_letters);
    EXPECT_EQ(folder_contents(outside.path()), before);
}

TEST_F(LetterSetup, AnIncompleteOrDamagedSetChangesNothing) {
    // The folder's own name ends in .frx, so finding the companion files by replacing the first
    // .frx in the path, and not the extension, would look in the wrong place.
    const QDir folder(office.make_folder().filePath("sets.frx"));
    make_folder(folder.path());
    open_letters(user, "Import Form Letters");
    write_letter_set(folder, "Bad", {"BAD", "", {"@page nonsense", ""}});
    import(user, folder.filePath("Bad.frx"));
    user.answer("Layout Bad.frx, line 1");

    // The file on disk is bad.mem, while the message gives the name as it follows from the chosen
    // layout, Bad.mem.
    remove_file(folder.filePath("bad.mem"));
    import(user, folder.filePath("Bad.frx"));
    user.answer(folder.filePath("Bad.mem"));
    user.click("Proceed with Import");
    user.click("Cancel");
    user.answer("Could not locate file");
    EXPECT_EQ(office.rows(form_let::table).size(), shipped_letters);
    EXPECT_FALSE(office.folder.exists("Let_9.frx"));
}

TEST_F(LetterSetup, ADescriptionTooLongForTheLibraryIsNamedAndNothingImported) {
    const QDir folder(office.make_folder().filePath("sets"));
    make_folder(folder.path());
    const LayoutFiles files{read_file(office.folder.filePath("Let_6.frx")),
                            read_file(office.folder.filePath("Let_6.frt"))};
    // The 21 characters of the text are filled with 9 dots to the field's width of 30. The '!' of
    // the first set makes 31, one too many; the second set is exactly at the limit.
    const QString longest = QString("Reply to the adjuster").leftJustified(form_let::letdescrip.width, '.');
    write_letter_set(folder, "Long", {longest + '!', "Dear Sir", files});
    write_letter_set(folder, "Fits", {longest, "Dear Madam", files});
    open_letters(user, "Import Form Letters");

    import(user, folder.filePath("Long.frx"));
    user.answer(QString("The description \"%1!\" in %2 is longer than the 30 characters")
                    .arg(longest, QDir::toNativeSeparators(folder.filePath("long.mem"))));
    EXPECT_EQ(office.rows(form_let::table).size(), shipped_letters);
    EXPECT_FALSE(office.folder.exists("Let_9.frx"));

    import(user, folder.filePath("Fits.frx"));
    user.answer("letter #");
    EXPECT_EQ(office.rows(form_let::table).back()[form_let::letdescrip], longest);
}

TEST_F(LetterSetup, TheSignatureChangesOnlyAtSave) {
    open_letters(user, "Form Letter Signature Block Setup");
    user.type(settings::signature[1], "Dropped");
    // With a change pending Exit is disabled, so the user has to choose Save or Cancel first.
    EXPECT_FALSE(user.enabled("Exit"));
    user.click("Cancel");
    EXPECT_EQ(user.text(settings::signature[1]), "Very truly yours,");
    user.type(settings::signature[3], "A. Counsel");
    user.click("Save");
    user.click("Exit");
    EXPECT_EQ(user.app().tables[settings::signature[3]], "A. Counsel");
    EXPECT_EQ(stored_settings()[settings::signature[1]], "Very truly yours,");
}

TEST_F(LetterSetup, ALetterheadMayHave400000Bytes) {
    const QByteArray picture = read_file(office.folder.filePath("blank_white_image.jpg"));
    const QString file = office.make_folder().filePath("ours.jpg");
    const auto upload = [&](const QByteArray& bytes) {
        write_file(file, bytes);
        user.click("Upload JPG");
        user.pick_path(file);
    };
    open_letters(user, "Upload Your Own Letterhead Image");
    // leftJustified appends blanks, which a JPEG reader ignores after the picture's end, so the
    // size alone changes: 400,001 bytes are refused here and 400,000 are taken below.
    upload(picture.leftJustified(400'001));
    user.answer("TOO LARGE");
    upload("no picture");
    user.answer("not a picture");
    upload(picture);
    user.click("Show Current");
    // Showing the current letterhead withdraws the uploaded one, so it has to be uploaded again
    // before it can be accepted.
    EXPECT_FALSE(user.enabled("I Accept"));
    upload(picture.leftJustified(400'000));
    user.click("I Accept");
    user.answer("File has been set");
    EXPECT_EQ(stored_settings()[settings::letterhead], "Letterhead100000.jpg");
    EXPECT_EQ(read_file(office.folder.filePath("Letterhead100000.jpg")).size(), 400'000);
}

TEST_F(LetterSetup, ALockedSettingsRowKeepsTheLetterhead) {
    open_letters(user, "Upload Your Own Letterhead Image");
    user.printer.set_outcome(reportwriter::PrintStatus::cancelled);
    user.click("Print Specs");
    user.click("No Image");
    user.answer("Item not checked!");
    user.click("wants_no_image");
    user.click("No Image");
    user.answer("PREVENT", "Yes");
    user.answer("You still must click");
    // This cursor plays the other desk and keeps its lock until the test ends. I Accept then
    // cannot write the row, and no letterhead file may stay in the folder for a setting that was
    // not stored.
    tables::Cursor other = office.database.open(settings::table);
    ASSERT_TRUE(other.lock_row());
    user.click("I Accept");
    user.answer("Error occured");
    EXPECT_THAT(office.folder.entryList({"Letterhead*"}), IsEmpty());
}

TEST_F(LetterSetup, TheUnderlineSwitchIsSharedThroughItsFile) {
    // The pass with No comes last, so the marker is off when the loop ends. The value seen at the
    // end then has to come from the file set by hand.
    for (const bool allowed : {true, false}) {
        open_letters(user, "Allow/Disallow Special Feature (Underline)");
        user.answer("special underline", allowed ? "Yes" : "No");
        EXPECT_EQ(has_marker(office.folder, marker::ok2printunderline), allowed);
    }
    office.set_marker(marker::ok2printunderline);
    open_letters(user, "Print Form Letters");
    EXPECT_TRUE(user.app().state.ok2printunderline);
}

// Opens each command at both security levels and compares the name of the window that comes up:
// the screen itself, a message box or a request for a password. Import Form Letters, for instance,
// opens at the low level and asks for a password at the highest.
TEST(LetterGates, AUserWithoutTheRightIsStoppedAccordingToTheSecurityLevel) {
    const struct {
        const char *command, *at_low_level, *at_highest_level;
    } cases[] = {{"Create/Modify Form Letters", "v_form_let", "message_box"},
                 {"Print Form Letters", "v_print_let", "v_print_let"},
                 {"Modify Letter Descriptions / Sort Order", "message_box", "message_box"},
                 {"Approve Letters By Supervisor", "passwordQ", "passwordQ"},
                 {"Form Letter Signature Block Setup", "passwordQ", "passwordQ"},
                 {"Upload Your Own Letterhead Image", "message_box", "message_box"},
                 {"Export Form Letters", "v_export_form_letters", "v_password_form"},
                 {"Import Form Letters", "v_import_form_letters", "v_password_form"}};
    Office office;
    office.add_user("Clerk", "CL", {.tab1passw = ""});
    Driver clerk(office, {.user = "Clerk"});
    const QWidget* const main_window = clerk.window();
    // The same running program goes through both levels, so a level read once at the start would
    // fail the second pass.
    for (const bool highest : {false, true}) {
        office.set_marker(marker::chklet, highest);
        for (const auto& each : cases) {
            clerk.menu({"Form Letters", each.command});
            EXPECT_EQ(clerk.window_name(), highest ? each.at_highest_level : each.at_low_level)
                << each.command;
            // Some windows have an Exit button and others close by Escape, and closing one may
            // bring up another. With three tries at most, a window that stays up cannot hang the
            // test.
            for (int tries = 0; tries < 3 && clerk.window() != main_window; ++tries)
                clerk.has("Exit") ? clerk.click("Exit") : clerk.press(Qt::Key_Escape);
        }
    }
}

TEST_F(LetterSetup, TheEnvelopeCarriesTheLastAddressUnderTheUsersOwnOptions) {
    user.app().state.enveline = {"Ann Adams", "1 Elm Street", "Ojai", ""};
    user.open([](App& app) { v_envelope(app); });
    // The settings are saved while the return address is on. The restore near the end depends on
    // this, as it must bring back the Y after the change to N.
    user.click("Save Settings");
    user.click("Save");
    user.answer("Current Settings have been saved.");
    user.click("Print");
    EXPECT_THAT(pdf_text(user.printer.jobs().back().file),
                HasSubstr("Your City, CA 90000\nAnn Adams\n1 Elm Street"));
    EXPECT_EQ(user.printer.jobs().back().pages, 1);

    user.enter(settings::ret_add, "N");
    user.enter(settings::enve_land, "N");
    EXPECT_EQ(user.text("return_address"), "");
    user.click("Print");
    EXPECT_EQ(user.printer.jobs().back().layout, "tempPENV");
    EXPECT_TRUE(read_file(office.folder.filePath("tempENVE.ENV"))
                    .startsWith(QByteArray("\r\n").repeated(7) + QByteArray(75, ' ') + "Ann Adams"));
    // The choices made in the window are the user's own, so the shared row must still ask for the
    // return address.
    EXPECT_TRUE(stored_settings()[settings::ret_add]);

    user.click("Restore Settings");
    user.pick_path(office.folder.filePath("Name_Me.elp"));
    EXPECT_EQ(user.text(settings::ret_add), "Y");
    // Keeps the table open exclusively to the end of the test, as another desk would, so the next
    // print has to be refused.
    const tables::Cursor held = office.database.open("temp_rpt", {}, tables::Access::exclusive);
    user.click("Print");
    user.answer("Another user is printing");
}

TEST_F(LetterSetup, AMarginThatLeavesNoRoomForTheAddressIsNamedAndNothingIsPrinted) {
    user.app().state.enveline = {"Ann Adams", "1 Elm Street", "Ojai", ""};
    user.open([](App& app) { v_envelope(app); });
    // Counted before the first attempt, so the same number proves the refusal at 200 and one more
    // proves the print at 90.
    const auto printed = user.printer.jobs().size();
    user.enter(settings::enve_left, "200");
    user.click("Print");
    user.answer("The Left Margin of 200 leaves no room for the address.");
    EXPECT_EQ(user.printer.jobs().size(), printed);

    user.enter(settings::enve_left, "90");
    user.click("Print");
    ASSERT_EQ(user.printer.jobs().size(), printed + 1);
    EXPECT_THAT(pdf_text(user.printer.jobs().back().file), HasSubstr("Ann Adams"));
}

} // namespace
} // namespace ksw::testing
