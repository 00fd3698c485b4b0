// Where the work-comp pages behave differently from the personal-injury ones.
#include "clientpages/case_fixture.h"
#include "data/schema/clidocs.h"
#include "data/schema/comments.h"
#include "data/schema/defends.h"
#include "data/schema/pass.h"
#include "support/windows/printed.h"

namespace ksw::testing {
namespace {

// Runs the client, doctor, notes and defendant pages on a case whose number makes it a work-comp
// one, and checks what they show, print and store. Each test may first put rows in for the client,
// then opens a page, acts as the user and reads back both the screen and the stored rows. Only the
// client adams is changed, so a test that moves on to baker finds the personal-injury pages there.
struct WorkComp : CaseTest {
    // The number is changed before a test opens a page, so the case is a work-comp one from the
    // first page on.
    WorkComp() { office.change(adams, {{auto_::casenum, "10w0001"}}); }
    void open_client_tab(const char* tab) { open("Client Info.", tab); }
};

TEST_F(WorkComp, TheProvisionalStatuteIsOnlyShownAndSaveKeepsTheDemandLetter) {
    open_client_tab("1");
    user.enter("Interpreter (Y/N)", "Y");
    user.enter("Demand Letter", "06/01/2010");
    // The shown date follows each entry: the accident date moves it from 07/29/2010 to 10/29/2010,
    // and taking the interpreter away moves it on to 01/30/2011.
    EXPECT_EQ(user.text(auto_::statute), "07/29/2010");
    user.enter("Accident Date", "03/01/2010");
    EXPECT_EQ(user.text(auto_::statute), "10/29/2010");
    user.enter("Interpreter (Y/N)", "N");
    EXPECT_EQ(user.text(auto_::statute), "01/30/2011");
    // The date is on the screen only; the table still holds a null date until the save, which then
    // shows one a year later, 01/30/2012.
    EXPECT_EQ(user.app().tables[auto_::statute], QDate());
    save();
    EXPECT_EQ(user.text(auto_::statute), "01/30/2012");
    EXPECT_EQ(office.stored(adams, auto2::dateofrej), QDate(2010, 6, 1));
}

TEST_F(WorkComp, AClosingStatusArchivesTheClientWhoIsThenFoundInTheArchive) {
    office.add_row({{defends::client_id, adams}, {defends::driver, "Firm"}});
    office.add_row({{pass::client_id, adams}, {pass::passlname, "Ward"}});
    open_client_tab("1");
    user.pick("Current Status", "Dropped");
    user.click(auto_::phone);
    // The status has passed through "Dropped" but is "Litigate" again by the time of the save, so
    // the client stays and can be settled below.
    user.pick("Current Status", "Litigate");
    save();

    user.pick("Current Status", "Settled");
    // This save is clicked directly because a password and two confirmations have to be answered
    // before the client is archived.
    user.click("Save");
    user.give_password(Office::password);
    user.answer("Archive Displayed Client", "Yes");
    user.answer("LAST CHANCE", "Yes");
    user.answer("Client Has Been Deleted From Records!");
    EXPECT_THAT(office.rows(auto_::table, adams), IsEmpty());

    user.click("Find");
    user.click("Switch To ARCHIVE DATA FILES");
    user.close_window();
    EXPECT_EQ(user.text("Case Number"), "10w0001");
    EXPECT_EQ(user.text("Current Status"), "Settled");
    user.tab("11");
    EXPECT_EQ(office.rows(archived(comments::table)).size(), 1U);
    // Archiving moves the rows of the other tables too: one of each in the archive, and no
    // defendant left in the live table.
    for (const std::string_view table : {defends::table, pass::table})
        EXPECT_EQ(office.rows(archived(table)).size(), 1U) << table;
    EXPECT_THAT(office.rows(defends::table, adams), IsEmpty());
}

TEST_F(WorkComp, TheDoctorsTabAlwaysHasARowAndReusesAnEmptyOne) {
    open_client_tab("10");
    user.click("Add New Doctor");
    user.keys("First");
    user.click("Add New Doctor");
    take_contact("Transfer Doctor/Clinic info from Rolodex", "Tamsin Ridge Neurology");
    // Opening the tab has already stored one row. The first "Add New Doctor" takes that empty row
    // over, and the second makes a new one that is not stored before the save.
    EXPECT_THAT(stored_texts(adams, clidocs::pass_id), ElementsAre("Main Client Doc"));
    save();
    EXPECT_THAT(stored_texts(adams, clidocs::doc_clinic), ElementsAre("First", "Tamsin Ridge Neurology"));
    // The clinic comes over from the Rolodex, but its e-mail address does not.
    EXPECT_THAT(stored_texts(adams, clidocs::doc_email), ElementsAre("", ""));

    for (const char* clinic : {"First", "Tamsin"}) {
        user.click_line(clinic);
        user.click("Delete");
        user.answer("DELETE Displayed Doctor?", "Yes");
    }
    // Deleting the last doctor leaves one blank row in his place, so the page still has fields to
    // type into.
    EXPECT_THAT(stored_texts(adams, clidocs::doc_clinic), ElementsAre(""));
    EXPECT_TRUE(user.enabled("1st - PTP"));
}

TEST_F(WorkComp, EditsToSeveralDoctorsAreAllCancelledOrAllSaved) {
    for (const char* clinic : {"Alpha", "Beta"})
        office.add_row({{clidocs::client_id, adams}, {clidocs::doc_clinic, clinic}});
    open_client_tab("10");
    const auto edit_three = [this] {
        for (const char* clinic : {"Alpha", "Beta"}) {
            user.click_line(clinic);
            user.type(clidocs::doc_name, QString("Dr. ") + clinic);
        }
        user.click("Add New Doctor");
        // These keys land in the clinic field, not the name, so Gamma's row ends with an empty
        // doctor's name.
        user.keys("Gamma");
    };
    edit_three();
    user.click("Cancel");
    EXPECT_EQ(user.lines().size(), 2);
    EXPECT_THAT(stored_texts(adams, clidocs::doc_name), ElementsAre("", ""));
    edit_three();
    save();
    EXPECT_THAT(stored_texts(adams, clidocs::doc_clinic), ElementsAre("Alpha", "Beta", "Gamma"));
    EXPECT_THAT(stored_texts(adams, clidocs::doc_name), ElementsAre("Dr. Alpha", "Dr. Beta", ""));
}

TEST_F(WorkComp, F8TypesTheStampInTheNotesAloneAndThePrivilegePasswordOpensThem) {
    office.change(adams, {{auto_::spec_purp1, "Baker, Bob"}});
    open_client_tab("8");
    user.click("1.");
    user.press(Qt::Key_F8);
    user.tab("11");
    user.click("Add New Comments");
    // F8 in a field of another tab typed nothing, and a new blank comment is not yet an edit.
    EXPECT_FALSE(editing());
    user.press(Qt::Key_F8);
    user.keys("Seen.");
    user.click("Modify Comments");
    user.give_password(Office::password);
    user.click(comments::comments);
    // The insertion goes before the stamp, text that can be reached only after the privilege
    // password was given.
    user.press(Qt::CTRL | Qt::Key_Home);
    user.keys("My ");
    save();
    EXPECT_EQ(office.stored(adams, comments::comments),
              "My Notes for :Adams, Ann     Client ID#:" + adams +
                  "---    Wednesday            March 10, 2010        10:00:00    By: OM\n\rSeen.\r\n-");
}

TEST_F(WorkComp, PrintsShowNoNoticeNoPassengersAndTheFixedCaptions) {
    office.add_row({{pass::client_id, adams}, {pass::passlname, "Ward"}});
    office.change(adams, {{auto2::stat_text[19], "Closed"}});
    open_client_tab("1");
    user.click("Print Index Report");
    user.tab("13");
    user.click("Print These Fields");
    EXPECT_EQ(user.message(), "");
    // The jobs are in the order of the clicks: the index report is 0 and the printed fields are 1.
    EXPECT_THAT(pdf_text(user.printer.jobs().at(0).file), Not(HasSubstr("Ward")));
    EXPECT_THAT(pdf_text(user.printer.jobs().at(1).file), HasSubstr("Rehab Closure Closed"));
}

TEST_F(WorkComp, AFirmsInsurerKeepsItsExtensionAndTheRolodexNeedsOnlyARow) {
    // The row has no defendant's name, and the Rolodex accepts it all the same; only when the row
    // is deleted does it refuse.
    office.add_row({{defends::client_id, adams},
                    {defends::ajdirline, "(555)555-0100@42"},
                    {defends::d_insemail, "kept"}});
    const Target icon = "Transfer Def. Ins. Adjuster info from Rolodex";
    open("Defendant Info.", "Def. Insurance");
    user.click(defends::ajdirline);
    user.press(Qt::Key_Home);
    user.keys("777");
    take_contact(icon, "Evenkeel");
    save();
    // The three digits typed from the start replace the area code, and neither they nor the
    // Rolodex touch the "@42" at the end.
    EXPECT_EQ(office.stored(adams, defends::ajdirline), "(777)555-0100@42");
    EXPECT_EQ(office.stored(adams, defends::insadjust1), "Maud Ferrowby");
    EXPECT_EQ(office.stored(adams, defends::d_insemail), "kept");

    user.tab("Def. Personal");
    user.click("Delete");
    user.answer("DELETE Displayed Defendant?", "Yes");
    user.tab("Def. Insurance");
    user.click(icon);
    user.answer("There is no Defendant attached to this file.");
}

TEST_F(WorkComp, F8LeavesNoOldStampInAPersonalInjuryNote) {
    open_client_tab("11");
    user.click(comments::comments);
    user.go_to_client(baker);
    user.tab("Client Info");
    user.tab("11");
    user.click("Add New Comments");
    user.press(Qt::Key_F8);
    save();
    // The notes field was used in the work-comp case just before, so a stamp carried over from
    // there would make this count two.
    EXPECT_EQ(office.stored(baker, comments::comments).count("By: OM"), 1);
}

} // namespace
} // namespace ksw::testing
