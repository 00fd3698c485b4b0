// What the main screen does at its start and by the clock.
#include "data/file_names.h"
#include "data/marker_files.h"
#include "data/schema/settings.h"
#include "data/schema/usesys.h"
#include "mainscreen/main_road.h"
#include "shell/screens.h"
#include "support/disk/folder_contents.h"

#include <QDirIterator>

namespace ksw::testing {
namespace {

struct Frame : MainRoad {
    Record user_row() { return office.rows(usesys::table).at(0); }
    void name_letterhead(const QString& name) {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(office.database.open(settings::table).write(settings::letterhead, name));
    }
    // Counts the folders at every depth below the scanned documents. The folder must exist, since
    // the result of the lookup is dereferenced at once; the test of the older tree relies on it
    // being found under a name in capitals.
    int document_folders() const {
        int count = 0;
        for (QDirIterator it(*find_in_folder(office.folder, "Scanned_Docs"),
                             QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext(); it.next())
            ++count;
        return count;
    }
};

TEST_F(Frame, TheFirstStartMakesTheFoldersAndTheLetterhead) {
    write_file(path_in_folder(office.folder, "Formletters_let_head_master.jpg"), "picture");
    name_letterhead("ours.jpg");
    // Constructing the Driver runs start-up, so the picture and its name in the settings have to
    // be in place before this.
    Driver user(office);
    EXPECT_EQ(document_folders(), 7 + 27);
    EXPECT_TRUE(office.folder.exists("accident_photos") && office.folder.exists("ksw_closed_files/pass.dbf"));
    EXPECT_TRUE(user.app().workstation.desktop_folder().exists("Kestrowe 4-Email"));
    EXPECT_EQ(read_file(office.folder.filePath("ours.jpg")), "picture");
    EXPECT_TRUE(user.sees("Your Default Data Drive Is:"));
    user.wait(15s);
    EXPECT_FALSE(user.sees("Your Default Data Drive Is:"));
}

// Two starts over one tree: the first finds a file in the outdated folder and only reports it, and
// the second, with the file gone, removes the folder.
TEST_F(Frame, AnOlderTreeIsCompletedAndItsFilesAreNeverRemoved) {
    const QString older =
        office.folder.filePath("SCANNED_DOCS/Demands_Final_Conclusion/misc_final_conclusion_docs");
    make_folder(older);
    write_file(older + "/demand.pdf", "x");
    // This Driver is a temporary, so its run is over before the file is removed.
    Driver(office).answer("Files need to be moved from your [misc_final_conclusion_docs] folder!");
    remove_file(older + "/demand.pdf");
    // Empty folders under it go with it, and a link among them goes as itself.
    make_folder(older + "/empty/deeper");
    const QDir outside = office.make_folder();
    write_file(outside.filePath("kept.pdf"), "kept");
    ASSERT_TRUE(QFile::link(outside.path(), older + "/empty/away"));
    // Taken before the second start, to show that removing the link did not reach through it to
    // the files it points at.
    const auto before = folder_contents(outside.path());
    const Driver user(office);
    EXPECT_EQ(document_folders(), 7 + 7);
    EXPECT_FALSE(QFileInfo::exists(older));
    EXPECT_EQ(folder_contents(outside.path()), before);
}

// Two faults at one start, a file where a folder belongs and a letterhead name that leads out of
// the data folder, are both named in a single box.
TEST_F(Frame, WhatCannotBeMadeIsReportedOnceAndTheRunGoesOn) {
    write_file(office.folder.filePath("accident_photos"), "a file in the way");
    name_letterhead("../outside.jpg");
    Driver user(office);
    EXPECT_TRUE(user.message().contains("accident_photos"));
    user.answer("outside.jpg");
    EXPECT_TRUE(office.folder.exists("export_letters"));
    user.click("Next Client");
}

// The counter holds milliseconds and a click sets it to 0. At 6h - 2min it is 21,480,000; one
// minute more gives 21,540,000, which is still short of the 21,600,000 that end the run.
TEST_F(Frame, SixIdleHoursEndTheRunWithoutSavingAndTypingDoesNotCount) {
    office.set_marker(marker::developer);
    Driver user(office);
    user.app().state.get_out_counter = 1'000'000;
    user.click("Client Personal Info.");
    EXPECT_EQ(user.app().state.get_out_counter, 0);
    user.app().state.get_out_counter = Milliseconds(6h - 2min).count();
    user.wait(1min);
    user.type(auto_::cliadd, "1 Elm St");
    user.click("Exit");
    user.answer("Save the changes to this client before you exit?", "No");
    user.answer("Do You Really Want To Exit Program ?", "No");
    EXPECT_TRUE(editing(user));

    // Set again because of the clicks above. The typing that follows must leave it alone, or the
    // minute of waiting would not reach six hours.
    user.app().state.get_out_counter = Milliseconds(6h - 1min).count();
    user.type(auto_::clicity, "Akron");
    user.wait(1min);
    EXPECT_TRUE(user.has_ended());
    EXPECT_FALSE(user_row()[usesys::is_online]);
    // Ending by the clock asks nothing and drops the address, though edit mode was on.
    EXPECT_EQ(office.stored(adams, auto_::cliadd), "");
}

// The grace lasts ten minutes. The reminder comes at thirty, as two boxes that close after 15
// seconds apiece.
TEST_F(Frame, TheGraceEndsAndTheReminderClosesItself) {
    Driver user(office);
    user.app().state.super_pass = true;
    user.wait(9min);
    EXPECT_TRUE(user.app().state.super_pass);
    user.wait(1min);
    EXPECT_FALSE(user.app().state.super_pass);

    user.wait(20min);
    EXPECT_TRUE(user.message().startsWith("Important!"));
    user.wait(15s);
    EXPECT_TRUE(user.message().startsWith("To make these changes"));
    user.wait(15s);
    ASSERT_TRUE(office.database.open(settings::table).write(settings::sec_chk, "MINE"));
    // The clock now stands at 60 minutes and 5 seconds. A second reminder, half an hour after the
    // first, would still be on the screen, so the empty message shows that the setting stopped it.
    user.wait(29min + 35s);
    EXPECT_EQ(user.message(), "");
}

TEST_F(Frame, AQuickMessageIsShownOnceAndThenGone) {
    Driver user(office);
    const QString flag = user.app().state.qm_filename;
    // The second text shows that the marker works again after it has been used up.
    for (const char* text : {"Line 2", "Lunch?"}) {
        ASSERT_TRUE(office.database.open(usesys::table).write(usesys::message, text));
        // The marker goes in after the text, so that a run which sees it finds the message already
        // written.
        office.set_marker(flag);
        user.wait(20s);
        EXPECT_EQ(user.text("Message"), text);
        user.click("Exit");
        // Longer than a wait that was enough to show the message, so a repeat would have appeared
        // by now.
        user.wait(20s);
        EXPECT_EQ(user.window_name(), "main_window");
        EXPECT_EQ(user_row()[usesys::message], "");
        EXPECT_FALSE(has_marker(office.folder, flag));
    }
}

TEST_F(Frame, TheChosenColourComesBackAtTheNextStart) {
    const QColor color(10, 120, 200);
    {
        Driver user(office);
        user.click("Select a new background color.");
        user.pick_color(color);
    }
    // Red is the lowest byte, then green, then blue: 10 + 30,720 + 13,107,200 = 13,137,930.
    EXPECT_EQ(user_row()[usesys::main_color], 10 + 256 * 120 + 65536 * 200);
    EXPECT_EQ(Driver(office).app().main_screen->form().palette().color(QPalette::Window), color);
}

} // namespace
} // namespace ksw::testing
