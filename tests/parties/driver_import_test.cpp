// A passenger's case taking over the driver's data.
#include "clientpages/case_fixture.h"
#include "clientpages/records/passenger_list.h"
#include "data/marker_files.h"
#include "data/schema/comments.h"
#include "data/schema/defends.h"

namespace ksw::testing {
namespace {

// Imports a driver's data into a passenger's file and checks which fields, defendants and list
// entries change hands. Adams is set up as the passenger and Baker as the driver, with differing
// values such as the car's make so that a copy shows. An import runs in three stages: open the
// list from the menu, pick a line, confirm. The helpers keep these apart so that a test can step
// in between, for instance to lock or delete a row. Results are mostly read from the store, not
// from the screen.
struct DriverImport : CaseTest {
    DriverImport() {
        office.change(
            adams,
            {{auto_::posincar, "Passenger"}, {auto_::dob, QDate(1990, 1, 2)}, {auto_::carmake, "Hers"}});
        office.change(baker, {{auto_::carmake, "His"},
                              {auto_::cliinsco, "His Mutual"},
                              {auto2::agtclaimno, "A-1"},
                              {auto2::bodyshop, "His Shop"}});
        open_tab(6);
    }

    // Expects the list to be open already, either from the menu or from the questions asked after
    // a new client is saved.
    void accept(const QString& driver) {
        user.click_line(driver);
        confirm();
    }
    void confirm() {
        user.click("Accept");
        user.answer("Are You Sure You Want To Import Data From Selected Client?", "Yes");
    }
    void open_import() {
        user.menu({"File", "Update Passenger File With Driver Info"});
        user.answer("Sitting On The Proper Passenger's File?", "Yes");
    }
    void import_from(const QString& driver) {
        open_import();
        accept(driver);
    }

    /// Gives each of the client's fields but the keys a value that the passenger's lacks.
    void fill(std::string_view table, const QString& client_id) {
        // Works on the stored row through a cursor of its own, so the desk under test is not
        // involved.
        tables::Cursor row = office.locked(client_id, table);
        for (const tables::FieldSpec& spec : row.structure().fields()) {
            // One value for each field type in use; at() throws on a type that is not listed here,
            // so a new type cannot be skipped unnoticed.
            const std::map<FieldType, tables::Value> values{{FieldType::text, "Z"},
                                                            {FieldType::memo, "Z"},
                                                            {FieldType::number, Number::encode(7)},
                                                            {FieldType::date, Date::encode({2009, 7, 1})},
                                                            {FieldType::logical, true}};
            // The client's key has to stay, or the row would no longer belong to this client.
            if (field_from(table, spec).stored_name() != "client_id")
                row.set_value(spec.name, values.at(spec.type));
        }
        // A failed ASSERT returns from this helper only; the calling test would carry on with the
        // row unfilled.
        ASSERT_TRUE(row.commit());
    }
    /// How many of the passenger's fields in `auto` and in `auto2` an import from that driver changes.
    std::vector<int> changed_by_import(const QString& driver) {
        // Copies of the stored rows, taken before the import so that they can be compared field by
        // field afterwards.
        const std::array before{office.rows(auto_::table, adams).at(0),
                                office.rows(auto2::table, adams).at(0)};
        import_from(driver);
        const std::array after{office.rows(auto_::table, adams).at(0),
                               office.rows(auto2::table, adams).at(0)};
        std::vector<int> counts(2);
        for (std::size_t table = 0; table < counts.size(); ++table) {
            // A comparison yields 0 or 1, so the sum is the number of fields that differ.
            for (std::size_t field = 0; field < before[table].values().size(); ++field)
                counts[table] += before[table].values()[field] != after[table].values()[field];
        }
        return counts;
    }
};

TEST_F(DriverImport, ANewPassengerGoesFromAddToTheLetteredNumberAndTheDriversLineInTheNotes) {
    office.add_row({{defends::client_id, baker}, {defends::driver, "Reckless"}});
    user.click("Add New Client");
    user.answer("ADD A New Client", "Yes");
    user.keys("Carter");
    user.enter(auto_::clifname, "Cy");
    user.enter(auto_::accdate, "03/05/2010");
    user.enter(auto2::govt, "N");
    user.enter(auto2::english_sp, "Y");
    user.enter(auto2::handledby, "OM");
    user.click("Save");
    user.answer("Is this new client a passenger", "Yes");
    user.answer("Has the driver of this case already been entered", "Yes");
    // The two answers above have opened the list, so the menu is not used here.
    accept("Baker");
    user.answer("auto-generate a new", "Yes");

    const QString carter = user.app().tables[auto_::client_id];
    // The driver's number is 10-0002; his passenger gets the same number with a letter added.
    EXPECT_EQ(office.stored(carter, auto_::casenum), "10-0002A");
    EXPECT_EQ(office.stored(carter, auto2::bodyshop), "His Shop");
    EXPECT_THAT(stored_texts(carter, defends::driver), ElementsAre("Reckless"));
    // The driver's row lists the new passenger. No date of birth was entered, so the date appears
    // as blanks between its slashes.
    EXPECT_EQ(office.stored(baker, auto_::pass_list), "Carter, Cy \r\nDOB =   /  /    ");
    user.tab("11");
    // simplified() folds runs of white space and line breaks, so the check does not depend on how
    // the note is laid out.
    EXPECT_TRUE(user.text(comments::comments).simplified().contains("Driver : Baker, Bob * 10-0002 *"));
}

TEST_F(DriverImport, ThePassengerLockSparesTheInsuranceOfAPassengerWhoHasAnInsurer) {
    fill(auto_::table, baker);
    fill(auto2::table, baker);
    office.set_marker(marker::lockpsgchanges);
    office.change(adams, {{auto_::cliinsco, "Her Mutual"}});
    // The driver is listed as "Z | Z" because fill() has overwritten his name as well. The three
    // imports build on each other, so their order matters: this one copies everything except the
    // insurance fields.
    EXPECT_THAT(changed_by_import("Z | Z"), ElementsAre(46, 14));
    EXPECT_EQ(office.stored(adams, auto_::cliinsco), "Her Mutual");
    office.change(adams, {{auto_::cliinsco, ""}});
    // With no insurer of her own the passenger now receives the 25 and 7 fields that were held
    // back, the insurer among them. The others already match and do not count again.
    EXPECT_THAT(changed_by_import("Z | Z"), ElementsAre(25, 7));

    office.change(adams, {{auto_::cliinsco, "Her Mutual"}});
    office.set_marker(marker::lockpsgchanges, false);
    // Without the marker her insurer is overwritten. It is the only field that was changed back
    // since the last import, hence 1 and 0.
    EXPECT_THAT(changed_by_import("Z | Z"), ElementsAre(1, 0));
}

TEST_F(DriverImport, OnlyANamedDefendantReplacesThePassengersFirst) {
    for (const char* name : {"Her First", "Her Second"})
        office.add_row({{defends::client_id, adams}, {defends::driver, name}, {defends::insco, "Old"}});
    // This defendant has no driver's name, so the import must not put it in place of "Her First".
    office.add_row({{defends::client_id, baker}});
    import_from("Baker");
    EXPECT_THAT(stored_texts(adams, defends::driver), ElementsAre("Her First", "Her Second"));

    for (const char* name : {"His First", "His Second"})
        office.add_row({{defends::client_id, baker}, {defends::driver, name}});
    import_from("Baker");
    // The unnamed row still comes first for Baker, and the import passes over it to "His First".
    // Only that one is taken; "His Second" is not, and the passenger's second defendant stays.
    EXPECT_THAT(stored_texts(adams, defends::driver), ElementsAre("His First", "Her Second"));
    // The blank insurer is copied too: the first defendant is replaced as a whole, not merged with
    // the old values.
    EXPECT_THAT(stored_texts(adams, defends::insco), ElementsAre("", "Old"));
    // Two imports from the same driver leave a single entry for the passenger.
    EXPECT_EQ(office.stored(baker, auto_::pass_list), "Adams, Ann \r\nDOB = 01/02/1990");
}

TEST_F(DriverImport, ThePassengersOwnCaseIsRefusedAndTheListStaysOpen) {
    user.menu({"File", "Update Passenger File With Driver Info"});
    user.answer("Sitting On The Proper Passenger's File?", "Yes");
    user.click_line("Adams");
    // The refusal comes at once, before the question whether to import, which is why confirm() is
    // not used here.
    user.click("Accept");
    user.answer("This is the passenger's own case.");
    EXPECT_EQ(user.window_name(), "v_import_driver_form");
    accept("Baker");
    EXPECT_EQ(user.text(auto_::carmake), "His");
    // The refused attempt must not have entered her as a passenger in her own file.
    EXPECT_EQ(office.stored(adams, auto_::pass_list), "");
}

TEST_F(DriverImport, ARefusalChangesNothingAndHandsNothingOver) {
    // Locks in turn each row that the import has to write. Even when only the passenger's second
    // table is held, the driver's passenger list and her other fields must stay unchanged.
    for (const auto& [client, table] :
         {std::pair{baker, auto_::table}, {adams, auto_::table}, {adams, auto2::table}}) {
        // Has to be a named variable: the lock is needed until the end of the round.
        const auto held = office.locked(client, table);
        import_from("Baker");
        // The first letter is left out so that the text matches with either a capital or a small
        // "a".
        user.answer("nother user");
        user.click("Exit");
        EXPECT_EQ(user.text(auto_::carmake), "Hers");
        EXPECT_EQ(office.stored(baker, auto_::pass_list), "");
        EXPECT_EQ(user.app().state.casenumfromlookup, "");
    }
}

TEST_F(DriverImport, ADriverWhomAnotherUserHasDeletedMeanwhileIsRefused) {
    open_import();
    user.click_line("Baker");
    // The row goes after it was picked in the list and before the import is confirmed, so the list
    // still offers a driver who no longer exists.
    tables::Cursor gone = office.locked(baker, auto_::table);
    gone.remove();
    ASSERT_TRUE(gone.commit());
    confirm();
    user.answer("nother user");
    user.click("Exit");
    EXPECT_EQ(user.text(auto_::carmake), "Hers");
    EXPECT_EQ(user.app().state.casenumfromlookup, "");
}

TEST_F(DriverImport, InEditModeItStoresOnlyItsOwnFieldsAndSaveStillGoesThrough) {
    user.type(auto_::carmake, "Typed");
    user.tab("3");
    user.type(auto_::employer, "Pending");
    import_from("Baker");
    // The import writes to the same row that is being edited, but must not carry the user's
    // unsaved employer into the store with it.
    EXPECT_EQ(office.stored(adams, auto_::employer), "");
    // The edit's row lock has to survive the import's own write, or the Save that follows could be
    // refused.
    EXPECT_TRUE(user.app().tables.auto_.holds_row_lock());
    save();
    EXPECT_EQ(office.stored(adams, auto_::employer), "Pending");
    // For a field that both have changed, the import wins: Save does not bring back "Typed".
    EXPECT_EQ(office.stored(adams, auto_::carmake), "His");
}

TEST_F(DriverImport, TheMenuRefusesOnADriversFile) {
    user.go_to_client(baker);
    user.menu({"File", "Update Passenger File With Driver Info"});
    // The refusal takes the place of the question about the proper passenger's file, so no list
    // opens.
    user.answer("We do not believe you are sitting on a Passenger file, Process Aborted!");
}

TEST_F(DriverImport, APassengerIsListedOnceAndByWholeNameLines) {
    const Record ann = office.rows(auto_::table, adams).at(0);
    const QString entry = "Adams, Ann \r\nDOB = 01/02/1990";
    // The name has to match a whole line: "Adams, Ann" is only the start of the first entry and
    // the end of the second, so she is added to both. Trailing blanks are dropped before the
    // separator is put in.
    for (const QString other : {"Adams, Ann Marie\r\nDOB = 05/06/1980", "McAdams, Ann \r\nDOB = 05/06/1980"})
        EXPECT_EQ(with_passenger(other + "  ", ann), other + "\r\n*\r\n" + entry);
    // The name alone decides: another date of birth, or none, still counts as listed, and the text
    // comes back unchanged.
    for (const QString listed : {"Adams, Ann \r\nDOB = 09/09/1999", "Baker, Bob\r\n*\r\nAdams, Ann"})
        EXPECT_EQ(with_passenger(listed, ann), listed);
}

} // namespace
} // namespace ksw::testing
