// The SR1 screen and its two pages.
#include "data/schema/sr1.h"

#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/catalog.h"
#include "data/schema/defends.h"
#include "platform/tables/maintenance.h"
#include "shell/edit_mode.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using ::testing::HasSubstr;

// Opens the SR1 screen for one client and follows its answers from the prefilled row through
// saving and cancelling to the previewed and printed pages. The client has an address and a car
// owner because the new row is filled from them. The screen edits fields of its own table beside
// fields of the client's case, so the checks compare what is stored in the office with what the
// screens and the program still hold. Each test builds its own driver, which lets it prepare the
// office before the program starts.
struct Sr1 : ::testing::Test {
    void open(Driver& user) const {
        user.go_to_client(id);
        user.menu({"Reports", "SR1 Data Input & Report"});
    }

    Office office;
    QString id = office.add_client("Kort", "Kay",
                                   {{auto_::accdate, QDate(2009, 4, 4)},
                                    {auto_::cliadd, "1 Elm St"},
                                    {auto_::clicity, "Reno"},
                                    {auto_::clistate, "NV"},
                                    {auto_::clizip, "89501"},
                                    {auto_::carowner, "Max Kort"},
                                    {auto2::carowncity, "Ely"},
                                    {auto2::carownstat, "NV"},
                                    {auto2::carownzip, "89301"}});
};

TEST_F(Sr1, MakesTheTableAndThePrefilledRowOnce) {
    // Dropped before the driver exists, so the program has to make the table again by the time the
    // screen has opened.
    tables::drop_table(office.database, sr1::table);
    office.add_row({{defends::client_id, id}, {defends::ownerofvec, "First Owner"}});
    // A second vehicle owner, to show that only the first one goes into the row.
    office.add_row({{defends::client_id, id}, {defends::ownerofvec, "Second Owner"}});
    Driver user(office);
    open(user);
    EXPECT_EQ(user.text("banner"), "Kort, Kay     Case # : 10-0001    Acc. : 04/04/2009");
    user.click("Exit");
    EXPECT_FALSE(user.app().state.sr1_active);
    // Changed between the two openings: a second prefilling would bring in "Someone Else", and a
    // second row would make the count below 2.
    office.change(id, {{auto_::carowner, "Someone Else"}});
    open(user);

    ASSERT_EQ(office.rows(sr1::table).size(), 1U);
    // Three blanks follow the name and two stand between the parts of the address.
    EXPECT_EQ(office.stored(id, sr1::inj_death1), "Kay Kort   1 Elm St  Reno  NV  89501");
    EXPECT_EQ(office.stored(id, sr1::extra2), "Max Kort");
    EXPECT_EQ(office.stored(id, sr1::extra4), "Ely  NV  89301");
    EXPECT_EQ(office.stored(id, sr1::extra5), "First Owner");
}

TEST_F(Sr1, SavesAndCancelsOnlyItsOwnChanges) {
    Driver user(office);
    user.go_to_client(id);
    // Leaves an unsaved employer on the main screen, in edit mode, before SR1 is opened over it.
    user.open([](App& app) {
        if (turn_off_controls_mainscr(app))
            app.tables.set(auto_::employer, "Pending Inc");
    });
    user.menu({"Reports", "SR1 Data Input & Report"});

    // The county belongs to the SR1 row and AM/PM to the client's case, so Cancel has to undo both
    // tables.
    user.enter(sr1::ac_county, "Washoe");
    user.pick(auto_::ampm, "AM");
    // Both buttons must be off while a change waits; if either were on, the whole condition would
    // be true.
    EXPECT_FALSE(user.enabled("Exit") || user.enabled("Print SR1 Report"));
    user.click("Cancel");
    EXPECT_EQ(user.text(sr1::ac_county) + user.text(auto_::ampm), "");

    user.enter(sr1::c_4_emp_y, "x");
    user.enter(auto_::acctime, "0930");
    user.pick(auto_::ampm, "PM");
    user.click("Save");
    EXPECT_TRUE(user.enabled("Exit"));
    EXPECT_EQ(office.stored(id, sr1::c_4_emp_y), "X");
    // The typed 0930 is stored as 09:30, and the PM picked beside it follows, which gives 09:30PM.
    EXPECT_EQ(office.stored(id, auto_::acctime) + office.stored(id, auto_::ampm), "09:30PM");
    // The main screen's change must be neither written by this Save nor lost by the Cancel before
    // it: it is absent from the file and still in the program's memory.
    EXPECT_EQ(office.stored(id, auto_::employer), "");
    EXPECT_EQ(user.app().tables[auto_::employer], "Pending Inc");
}

TEST_F(Sr1, AFieldTypedOnBothScreensDoesNotBlockTheMainSave) {
    Driver user(office);
    user.go_to_client(id);
    user.tab("Client Info");
    user.tab("7");
    user.enter(auto_::accloca, "Reno");
    user.enter(auto_::strclion, "Elm");
    user.menu({"Reports", "SR1 Data Input & Report"});
    user.enter(auto_::accloca, "Sparks");
    user.click("Save");
    user.click("Exit");
    // This is the main screen's Save, after SR1 has stored "Sparks" over a place that the main
    // screen knew as "Reno". It must neither take that for another user's change nor write "Reno"
    // back, and it must still store the street typed beside it.
    user.click("Save");
    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(office.stored(id, auto_::accloca) + office.stored(id, auto_::strclion), "SparksElm");
}

TEST_F(Sr1, ARefusedSaveStoresNothingAndKeepsTheTyping) {
    Driver user(office);
    open(user);
    user.enter(sr1::ac_county, "Washoe");
    user.enter(auto_::accloca, "Reno");
    // Written straight to the office after the screen has been filled, as another user's change
    // would be.
    office.change(id, {{auto_::accloca, "Sparks"}});
    user.click("Save");
    user.answer("Another user");
    // The county itself met no conflict, but it is refused together with the place, so that half
    // an answer is never stored.
    EXPECT_EQ(office.stored(id, sr1::ac_county), "");
    EXPECT_EQ(user.text(sr1::ac_county), "Washoe");
    EXPECT_FALSE(user.enabled("Exit"));
}

TEST_F(Sr1, PreviewsUnsavedValuesInTwoLockedFiles) {
    Driver user(office);
    open(user);
    // Not saved before the preview, so the pages must be made from what is on the screen.
    user.enter(auto_::accloca, "Unsavedville");
    user.click("Preview Report");
    user.answer("Press OK to go to 2nd page of report");
    // Asserted rather than expected, because the loop below would check nothing if no file had
    // been opened. The second page's name differs by its X.
    ASSERT_EQ(user.desktop.opened,
              (QStringList{office.folder.filePath("temp_tickler_03102010100000OM.pdf"),
                           office.folder.filePath("temp_tickler_X03102010100000OM.pdf")}));
    for (const QString& file : user.desktop.opened) {
        EXPECT_THAT(pdf_text(file), HasSubstr("Unsavedville"));
        EXPECT_THAT(output_of("pdfinfo", {file}).toStdString(), HasSubstr("print:no copy:no change:no"));
    }
}

TEST_F(Sr1, PrintsEveryAnswer) {
    Driver user(office);
    open(user);
    tables::Cursor row = office.database.open(sr1::table);
    // Opening the screen has made the row, which is now filled behind the screen's back.
    row.last();
    QStringList texts;
    int marks = 0;
    for (const Field& field : schema::table(sr1::table).fields) {
        if (field.type == FieldType::date) {
            // The number of texts so far sets the day, so the date differs from field to field
            // while other texts come between. With none collected it is 01/01/2001. The day exists
            // only while at most 30 texts come before a date field.
            const QDate day(2001, 1, 1 + static_cast<int>(texts.size()));
            row.set_value(field.stored_name(), Date::encode(day));
            texts << day.toString("MM/dd/yyyy");
        } else if (field.width == 1) {
            // One-character answers are printed as crossed boxes, so they are counted and not
            // searched for as text.
            row.set_value(field.stored_name(), std::string("N"));
            ++marks;
        } else if (field.type == FieldType::text && field != sr1::client_id) {
            // The field's own name serves as its value, so a failure tells which field is absent
            // from the pages. The client's id is left alone because it ties the row to the client.
            texts << field.qualified_name();
            row.set_value(field.stored_name(), texts.last().toStdString());
        }
    }
    ASSERT_TRUE(row.commit());
    // Leaving and opening again makes the screen read the row that was just committed.
    user.click("Exit");
    open(user);
    user.click("Print SR1 Report");
    user.answer("Your report has been sent to the printer.");

    const auto& jobs = user.printer.jobs();
    ASSERT_EQ(jobs.size(), 2U);
    EXPECT_EQ(jobs[0].pages + jobs[1].pages, 2);
    EXPECT_EQ(pdf_pages(jobs[0].file).first().count(u'☒'), marks);
    // A text may stand on either page, so the two are searched as one.
    for (const QString& text : texts)
        EXPECT_THAT(pdf_text(jobs[0].file) + pdf_text(jobs[1].file), HasSubstr(text.toStdString()));
}

} // namespace
} // namespace ksw::testing
