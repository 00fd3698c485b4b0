// The first screen, its two dialogs and the pages, worked as a user does.
#include "data/client.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/defends.h"
#include "data/schema/notes.h"
#include "data/schema/rolodex.h"
#include "data/schema/settings.h"
#include "data/schema/tickler.h"
#include "legacy/caseentry/caseentry.h"
#include "platform/tables/maintenance.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using ::testing::ElementsAre;

constexpr auto save_and_go = "Save -> Go To Next Screen";
constexpr auto save_and_stay = "Save -> Stay Here";

/// "table.field" for each field in which two states of a table differ.
QStringList differences(const QString& table, const std::vector<Record>& before,
                        const std::vector<Record>& after) {
    // Without this return a shorter second state would be read past its end. It also makes an
    // added or deleted row show up as a difference.
    if (before.size() != after.size())
        return {table + " has another number of rows"};
    QStringList fields;
    // Rows are paired by position, so both states must have been read in the same order. A field
    // that differs in two rows is listed twice.
    for (std::size_t row = 0; row < before.size(); ++row) {
        for (const tables::FieldSpec& field : before[row].structure().fields()) {
            if (before[row].value(field.name) != after[row].value(field.name))
                fields << table + '.' + QString::fromStdString(field.name).toLower();
        }
    }
    return fields;
}

struct CaseEntry : ::testing::Test {
    // Goes through the dialog for a new client up to the question about the last name. Nothing is
    // stored yet: the row is written only when a test saves afterwards, and Cancel drops it. Dates
    // are typed as month, day and year, so 01102008 is 10 January 2008.
    void enter_new_client(const QString& last, const QString& accident, const QString& number) {
        user.click("Add");
        user.enter(auto_::clilname, last);
        user.enter(auto_::clifname, "Ann");
        user.enter(auto_::accdate, accident);
        user.enter(auto_::casenum, number);
        user.click("Done");
        user.answer("Are You Sure That The LAST NAME Has", "Yes");
    }

    // The order of these members matters. The clients must be in the office before the driver
    // starts on it, and the driver, declared last, is destroyed before the office it uses.
    Office office;
    const QString adams = office.add_client("Adams", "Ann", {{auto_::accdate, QDate(2009, 5, 4)}});
    const QString baker = office.add_client("Baker", "Bob");
    Driver user{office, {.run = "brennock"}};
};

TEST_F(CaseEntry, ThePagesComeInTheirOrderAndAreClosedOutsideEditMode) {
    // Each row has the title, a field found on that page, whether the page offers the rolodex, and
    // whether its save button is open without edit mode. Only the witness page has the last.
    const std::vector<std::tuple<const char*, Field, bool, bool>> pages{
        {"Client's Insurance / Med Pay", auto_::cliadjust, true, false},
        {"Med Pay (Cont) / Client Agent Info.", auto_::medrecins, true, false},
        {"Employment Information", auto2::wagesloss, true, false},
        {"Injury Information", auto_::hospname, true, false},
        {"Doctor Information", auto_::doc_comp, true, false},
        {"Accident Facts (1)", auto_::statincar, false, false},
        {"Accident Location / Police", auto2::policefee, true, false},
        {"Client's Car Owner Info.", auto2::carowncity, false, false},
        {"Body Shop / Damage Estimate", auto2::bodyshop, true, false},
        {"Witness Information", auto_::wit2phone, false, true},
        {"User Definable-Screen 1 of 2", auto2::user[12], false, false},
        {"User Definable-Screen 2 of 2", auto2::user[13], false, false},
        {"Defendant Information", defends::drlicnum, false, false},
        {"Defendant Insurance", defends::claimnum, true, false},
        {"Defendant's Car Owner", defends::veccolor, false, false},
        {"Defendant's Employer", defends::defempler, true, false},
        {"Status Screen", auto2::status[24], false, false}};
    for (const auto& [title, field, has_rolodex, buttons_open] : pages) {
        SCOPED_TRACE(title);
        user.click("Next Page");
        EXPECT_EQ(user.window_title(), title);
        EXPECT_TRUE(user.has(field));
        EXPECT_EQ(user.has("rolotrans"), has_rolodex);
        EXPECT_EQ(user.enabled(save_and_stay), buttons_open);
    }
    // The status screen is the last page: there is nowhere further to go, so the button that saves
    // and goes on is missing as well.
    EXPECT_FALSE(user.enabled("Next Page"));
    EXPECT_FALSE(user.has(save_and_go));
    // The four defendant pages have given the client one row between them.
    ASSERT_EQ(office.rows(defends::table, adams).size(), 1U);
    // The new row was given the case number of the client, the link by which the older screens
    // find a defendant.
    EXPECT_EQ(office.stored(adams, defends::casenum), "10-0001");
}

TEST_F(CaseEntry, TheWitnessPageOpensWithItsButtonsUntilEditModeHasEnded) {
    while (user.window_title() != "Witness Information")
        user.click("Next Page");
    // A save outside edit mode leaves the buttons of this page open. Only a save that ends edit
    // mode, as the one after Edit does, closes them.
    user.click(save_and_stay);
    EXPECT_TRUE(user.enabled(save_and_go) && user.enabled(save_and_stay) && user.enabled("Cancel"));
    user.click("Edit");
    user.enter(auto_::witnessnam, "Wade");
    user.click(save_and_stay);
    EXPECT_EQ(office.stored(adams, auto_::witnessnam), "Wade");
    EXPECT_FALSE(user.enabled(save_and_stay));
}

TEST_F(CaseEntry, SavingThroughEveryPageChangesOnlyTheTypedFieldAndTheMirroredKey) {
    const QString sample = office.sample_client_id();
    // These values are easily spoiled on the way through a screen: flags, a memo with a line
    // break, and an amount of 9999999.99. The name in auto2 is emptied so that its being filled in
    // again can be seen.
    office.change(sample, {{auto_::cli_photo, "face.jpg"},
                           {auto2::cli_photo, true},
                           {auto2::pass_id, true},
                           {auto_::kindofinju, "Neck\r\nBack"},
                           {auto_::mp_amt, Decimal::scaled(999999999, 2)},
                           {auto2::clilname, ""}});
    // A table left out here could change unnoticed. The order counts too, since the list of
    // differences below follows it.
    const std::array tables{"auto", "auto2", "defends", "clidocs", "comments", "pass", "notes", "settings"};
    std::map<QString, std::vector<Record>> before;
    for (const char* table : tables)
        before[table] = office.rows(table);

    // The screen starts on Adams; Baker and then Sample follow by name.
    user.click("Next");
    user.click("Next");
    user.click("Edit");
    // The first click leaves the first screen, and the seventeenth reaches the status screen,
    // which has only the button that stays. That is why the last save stands after the loop.
    for (int page = 0; page < 17; ++page) {
        user.click(save_and_go);
        // The field is typed on whichever page shows it, so the loop does not depend on the page's
        // place in the order.
        if (user.has(auto_::occupation))
            user.enter(auto_::occupation, "Glazier");
    }
    user.click(save_and_stay);

    QStringList changed;
    for (const char* table : tables)
        changed << differences(table, before[table], office.rows(table));
    // The name in auto2 was not typed; the save copied it from auto. A row added by one of the
    // defendant pages would appear here as another number of rows.
    EXPECT_THAT(changed, ElementsAre("auto.occupation", "auto2.clilname"));
    EXPECT_EQ(office.stored(sample, auto2::clilname), "Sample");
}

TEST_F(CaseEntry, ANewClientStartsBlankAndShowsOnTheMainScreen) {
    // Values on two pages that must not turn up in the new client.
    office.change(adams, {{auto_::cliadd, "1 Elm St"}, {auto2::bodyshop, "Dents"}});
    const std::vector<Record> previous = office.rows(auto_::table, adams);
    user.click("Edit");
    user.click("Cancel");
    // The case number is the one Adams already has. It is accepted, since a client counts as on
    // file by name and accident date.
    enter_new_client("Young", "01102008", "10-0001");
    EXPECT_EQ(user.text(auto_::cliadd), "");
    user.click(save_and_go);
    user.enter(auto_::typecover, "um,bi");
    user.click(save_and_stay);
    user.click("First Screen");
    user.click("Exit");
    // Adding a client here does not move the main screen: after Exit it is still on Adams.
    EXPECT_EQ(user.app().tables[auto_::client_id], adams);

    // Rows come in the order in which they were stored, so the newest is the last.
    const QString young = office.rows(auto_::table).back()[auto_::client_id];
    EXPECT_THAT(young, ::testing::Not(::testing::AnyOf(adams, baker, QString())));
    // 730 days after 10 January 2008. The leap day of 2008 makes it the 9th and not the 10th, and
    // a date that falls on a weekend is not moved.
    EXPECT_EQ(office.stored(young, auto_::statute), QDate(2010, 1, 9)); // A Saturday.
    EXPECT_EQ(office.stored(young, auto_::typecover), "UM,BI");
    EXPECT_EQ(office.stored(young, auto2::bodyshop), "");
    EXPECT_EQ(office.rows(auto2::table, young).size(), 1U);
    // Whole rows are compared, so nothing typed for the new client may have gone into the one
    // shown before.
    EXPECT_EQ(office.rows(auto_::table, adams), previous);
    // Like a client added on the main screen, it is among the open cases.
    const Record added = office.rows(auto_::table, young).front();
    EXPECT_TRUE(in_open_group(added));
    EXPECT_EQ(added[auto_::posincar], "Driver");
    EXPECT_EQ(added[auto_::dateofinte], user.app().clock.today());
    user.go_to_client(young);
    EXPECT_TRUE(user.sees("Young, Ann"));
}

TEST_F(CaseEntry, ANewClientNeedsItsKeyFieldsAndMustNotBeOnFile) {
    user.click("Add");
    user.click("Done");
    // Escape is not a Yes: the question closes and the dialog stays open with nothing entered.
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.window_name(), "nuclient");
    user.click("Done");
    user.answer("LAST NAME", "Yes");
    user.answer("You Must Enter a Case Number!");
    // The fields are checked on being left too, not just by Done.
    user.click(auto_::accdate);
    user.press(Qt::Key_Tab);
    user.answer("You Must Enter an Accident Date!");
    user.enter(auto_::accdate, "05042009");
    user.press(Qt::Key_Tab);
    user.answer("You Must Enter a CASE NUMBER!");
    user.enter(auto_::casenum, "X");
    user.click("Cancel");
    // Cancel drops what was typed and brings back the client shown before.
    EXPECT_EQ(user.text(auto_::clilname), "Adams");

    // Same name in small letters and same accident date, but another case number: this is still
    // Adams. The stored client is shown in place of the typed one, and nothing is left to save.
    enter_new_client("adams", "05042009", "99-9999");
    user.answer("The Client Just Entered Is Already On File");
    EXPECT_EQ(user.text(auto_::casenum), "10-0001");
    EXPECT_FALSE(user.enabled(save_and_stay));

    // One day later makes it another client, so no message comes, and Cancel then keeps it from
    // being stored.
    enter_new_client("adams", "05052009", "99-9999");
    user.click("Cancel");
    // Adams, Baker and the sample client.
    EXPECT_EQ(office.rows(auto_::table).size(), 3U);
}

TEST_F(CaseEntry, AClientWhomAnotherDeskHasAddedMeanwhileIsNotStoredTwice) {
    // At this point nobody of that name and date is on file, so the dialog lets the client
    // through. Only a second check at the save can notice the row added next.
    enter_new_client("Young", "01102008", "10-0009");
    office.add_client("YOUNG", "Ann", {{auto_::accdate, QDate(2008, 1, 10)}});
    user.click(save_and_stay);
    user.answer("The Client Just Entered Is Already On File");
    // The three from the start and the one from the other desk.
    EXPECT_EQ(office.rows(auto_::table).size(), 4U);
}

TEST_F(CaseEntry, DatesEnteredHereGetTheirTasksOnce) {
    // With the main screen's count of days, its Save comes to the same statute.
    ASSERT_TRUE(office.database.open(settings::table).write(settings::statutnorm, 700));
    // Without the rules that come with the office, tasks can arise only from the rule below and
    // from the statute.
    tables::empty_table(office.database, tickler::table);
    office.add_row({{tickler::triggerdte, "auto.dateofinte"},
                    {tickler::tremdate[1], 7},
                    {tickler::tact[1], "Call the client"}});
    enter_new_client("Young", "01122009", "10-0009");
    user.click(save_and_stay);
    // The same date is entered and saved twice, and the main screen saves once more below. None of
    // these may add a second task.
    for (int save = 0; save < 2; ++save) {
        user.click("Edit");
        user.enter(auto_::dateofinte, "03102010");
        user.click(save_and_stay);
    }
    user.click("Exit");
    const QString young = office.rows(auto_::table).back()[auto_::client_id];
    user.go_to_client(young);
    user.click("Client Personal Info.");
    user.enter(auto_::cliadd, "1 Elm St");
    user.click("Save");
    // Proves that the main screen did save; otherwise the list below would say nothing about it.
    EXPECT_EQ(office.stored(young, auto_::cliadd), "1 Elm St");

    QStringList tasks;
    for (const Record& task : office.rows(notes::table, young))
        tasks << task[notes::notedate].toString(Qt::ISODate) + ' ' + task[notes::line];
    // 13 December 2010 is 700 days after the accident of 12 January 2009, and 17 March 2010 is 7
    // days after the date entered, 10 March.
    EXPECT_THAT(tasks, ElementsAre("2010-12-13 Statute Of Limitation", "2010-03-17 Call the client"));
}

TEST_F(CaseEntry, FindGoesByTheCaseNumberBeforeTheName) {
    const auto find = [this](const char* last, const char* number, const char* button) {
        user.click("Find");
        user.enter("mfindlast", last);
        user.enter("fincasenum", number);
        user.click(button);
    };
    // The beginning of a name is enough, in small or capital letters.
    find("bak", "", "Done");
    EXPECT_EQ(user.text(auto_::clilname), "Baker");
    find("adams", "", "Cancel");
    find("nobody", "", "Done");
    user.answer("Specified Name Not Found!");
    find("", "77", "Done");
    user.answer("Specified Case Number Not Found!");
    // Neither the cancelled search nor the two that found nothing have moved away from Baker.
    EXPECT_EQ(user.text(auto_::clilname), "Baker");
    // The number decides over the name, and it does so even though the dialog is left by Cancel:
    // Adams is shown and not Sample.
    find("sample", "10-0001", "Cancel");
    EXPECT_EQ(user.text(auto_::clilname), "Adams");
}

TEST_F(CaseEntry, ARefusedSaveStoresNothingAndKeepsTheTyping) {
    user.click("Next Page");
    user.click("Next Page");
    user.click("Edit");
    // One field of auto and one of auto2, so that a save stored by halves would show.
    user.enter(auto_::cliinsagen, "Lee");
    user.enter(auto2::agtclaimno, "C-1");
    {
        // In name order the cursor stands on Adams from the start. The lock goes with the cursor
        // at the end of the block, so the next refusal has another cause.
        tables::Cursor held = office.database.open(auto_::table, "comboname");
        ASSERT_TRUE(held.lock_row());
        user.click(save_and_go);
        user.answer("nother");
    }
    // The first field has also been typed here, so the two users collide on it. The employer was
    // not touched here and must not count as a conflict.
    office.change(adams, {{auto2::agtclaimno, "Theirs"}, {auto_::employer, "Mill"}});
    user.click(save_and_go);
    user.answer("nother");
    // The collision is in auto2, yet the field of auto is not stored either: a save goes through
    // for both tables or for neither.
    EXPECT_EQ(office.stored(adams, auto_::cliinsagen), "");
    EXPECT_EQ(user.text(auto_::cliinsagen), "Lee");

    // Once the typed value is the same as the stored one, there is no conflict left.
    user.enter(auto2::agtclaimno, "Theirs");
    user.click(save_and_go);
    EXPECT_EQ(office.stored(adams, auto_::cliinsagen), "Lee");
    // The save has gone on to the employment page, which shows the other user's value and has not
    // written over it.
    EXPECT_EQ(user.text(auto_::employer), "Mill");
}

TEST_F(CaseEntry, TheRolodexFillsThePageAndLeavesNoEditOnTheMainScreen) {
    office.add_row(
        {{rolodex::category, "Aardvark"}, {rolodex::rolocomp, "Safe Mutual"}, {rolodex::rolocontac, "Kim"}});
    user.click("Edit");
    user.click(save_and_go);
    user.click("rolotrans");
    user.enter(auto_::clizip, "90210");
    user.double_click_line("Safe Mutual");
    // Choosing a card fills the page, but the main screen must not believe that it is being edited
    // itself.
    EXPECT_FALSE(user.app().state.edit_mode);
    // The card is only on the page so far; the save below stores it together with the zip code
    // typed while the list was open.
    EXPECT_EQ(office.stored(adams, auto_::cliinsco), "");
    user.click(save_and_stay);
    EXPECT_EQ(office.stored(adams, auto_::cliinsco), "Safe Mutual");
    EXPECT_EQ(office.stored(adams, auto_::cliadjust), "Kim");
    EXPECT_EQ(office.stored(adams, auto_::clizip), "90210");
}

TEST_F(CaseEntry, ThePageWindowCanBeMovedByRowAndColumn) {
    user.click("Next Page");
    QWidget* pages = user.window();
    // Runs the older dialog and answers it. Row and column are entered as text, and a fraction
    // such as 11.5 is accepted.
    const auto move_to = [&](const QString& row, const QString& column) {
        user.open(older_launcher([](OlderScreens& older) { chgwindow(older.app); }));
        user.enter("Row = ", row);
        user.enter("Col = ", column);
        user.click("OK");
    };
    move_to("1", "2");
    const QPoint near = pages->pos();
    move_to("11.5", "42");
    // The second place is 40 columns and 10.5 rows from the first, and each has to come to more
    // than 100 pixels.
    EXPECT_GT(pages->pos().x(), near.x() + 100);
    EXPECT_GT(pages->pos().y(), near.y() + 100);
    EXPECT_EQ(user.window_title(), "Client's Insurance / Med Pay");
}

TEST_F(CaseEntry, TheWrapperPutsEverythingBackEvenAfterAFault) {
    user.click("Exit");
    user.go_to_client(baker);
    App& app = user.app();
    const std::size_t keys = app.ui.keys().size();
    // Alters what an older screen can leave behind, namely orders, a view that hides every row,
    // the editing flag and a hot key, and then throws, so that no line of its own can put anything
    // back.
    user.open(older_launcher([](OlderScreens& older) {
        older.app.tables.openfile(older.app.state.qm_recno);
        older.app.tables.clidocs.set_order("comboname");
        older.app.tables.auto_.set_view({"casenum", [](const Row&) { return false; }});
        older.app.state.editing = true;
        older.app.ui.hot_key(Qt::Key_F9, [](forms::Form&) {});
        throw tables::Error("Broken");
    }));
    user.answer("Broken");
    EXPECT_EQ(app.tables.auto_.view().order, "comboname");
    // All three clients are visible again, so the view that let no row through is gone.
    EXPECT_EQ(app.tables.auto_.count(), 3);
    EXPECT_EQ(app.tables.clidocs.view().order, "client_id");
    // The linked tables must stand on the client who was current before, not just have their order
    // back.
    EXPECT_EQ(app.tables[auto2::client_id], baker);
    EXPECT_FALSE(app.state.editing);
    EXPECT_EQ(app.ui.keys().size(), keys);
}

} // namespace
} // namespace ksw::testing
