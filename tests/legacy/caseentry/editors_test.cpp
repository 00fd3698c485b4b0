// The doctors and defendants of a client, between the older editors and the current screens.
#include "clientpages/records/doctors.h"
#include "data/schema/auto.h"
#include "data/schema/clidocs.h"
#include "data/schema/defends.h"
#include "data/schema/rolodex.h"
#include "data/standard_values.h"
#include "legacy/caseentry/records/linked_rows.h"
#include "support/driver/driver.h"

#include <gmock/gmock.h>

namespace ksw::testing {
namespace {

using ::testing::ElementsAre;

struct OlderEditors : ::testing::Test {
    // Without the last two values this is a row as the older program linked it, by last name,
    // first name and accident date. The number returned tells the row apart later.
    RecordNumber add_older_doctor(const QString& last, QDate date, const QString& client_id = {},
                                  const QString& pass_id = {}) {
        return office.add_row({{clidocs::clilname, last},
                               {clidocs::clifname, "Ann"},
                               {clidocs::accdate, date},
                               {clidocs::client_id, client_id},
                               {clidocs::pass_id, pass_id}});
    }
    static void add(Driver& user, const Text& field, const QString& name) {
        user.click("Add");
        user.enter(field, name);
        user.click("Save");
    }

    Office office;
    // Has to stand before adams, whose initializer uses it.
    const QDate accident{2009, 5, 4};
    const QString adams =
        office.add_client("Adams", "Ann", {{auto_::accdate, accident}, {auto_::casenum, "10-A1"}});
};

TEST_F(OlderEditors, RowsAreFoundByTheKeyFirstAndThenByTheOlderLink) {
    // Found although the name is in capitals: the older link does not mind the case.
    const RecordNumber by_name = add_older_doctor("ADAMS", accident);
    // The key alone is enough here, since the last name does not match.
    const RecordNumber by_key = add_older_doctor("Maiden", accident, adams, main_client_doc);
    // These rows each miss by one thing: a date one day off, the key of another client, or a
    // pass_id that is not the client's own. A row with a foreign key is not taken by its name and
    // date.
    add_older_doctor("Adams", accident.addDays(1));
    add_older_doctor("Adams", accident, "a namesake", main_client_doc);
    add_older_doctor("Adams", accident, adams, "a witness");
    add_older_doctor("Adams", accident, "", main_client_doc); // Deleted on the current screens.
    Record client = office.rows(auto_::table, adams).front();
    // The row with the key comes first, though it was stored second.
    EXPECT_THAT(linked_rows(office.database.open(clidocs::table), client), ElementsAre(by_key, by_name));

    // Defendants are linked by case number, again whatever the case of its letters, but the whole
    // number has to match: 10-A1B is another one.
    const RecordNumber by_number = office.add_row({{defends::casenum, "10-a1"}});
    office.add_row({{defends::casenum, "10-A1B"}});
    office.add_row({{defends::driver, "Nobody's"}});
    EXPECT_THAT(linked_rows(office.database.open(defends::table), client), ElementsAre(by_number));
    // Without a number the client must match nothing, or it would get the defendant above whose
    // number is blank as well. Only the copy in memory is cleared.
    client.clear(auto_::casenum);
    EXPECT_THAT(linked_rows(office.database.open(defends::table), client), ElementsAre());
}

TEST_F(OlderEditors, DoctorsAddedHereAreListedAndBelongToTheCurrentScreensToo) {
    Driver user(office, {.run = "page_11"});
    user.click("Edit");
    // Typed but not saved before the editor opens; the save on the page below must still find it.
    user.enter(auto_::doctorname, "Dr. Main");
    user.click("Add/Edit Additional Doctors");
    user.answer("Another Doctor For This Client?", "Yes");
    user.click("Next");
    user.answer("No Additional Doctors For This Client");
    for (const char* clinic : {"Clinic A", "Clinic B", "Clinic C", "Clinic D"})
        add(user, clidocs::doc_clinic, clinic);
    // From Clinic D back to C. The cancelled doctor is dropped and C is shown again, so it is C
    // that becomes Clinic E.
    user.click("Previous");
    user.click("Add");
    user.enter(clidocs::doc_clinic, "Dropped");
    user.click("Cancel");
    EXPECT_EQ(user.text(clidocs::doc_clinic), "Clinic C");
    user.click("Edit");
    user.enter(clidocs::doc_clinic, "Clinic E");
    user.click("Save");
    user.click("Exit");

    EXPECT_TRUE(user.sees("Clinic E"));
    EXPECT_FALSE(user.sees("Clinic D"));
    user.click("Save -> Stay Here");
    EXPECT_EQ(office.stored(adams, auto_::doctorname), "Dr. Main");
    user.click("First Screen");
    SharedTables& shared = user.app().tables;
    // The current screens read the same rows: the first doctor is there with the pass_id and the
    // accident date that the editor filled in.
    EXPECT_EQ(shared[clidocs::doc_clinic], "Clinic A");
    EXPECT_EQ(shared[clidocs::pass_id], main_client_doc);
    EXPECT_EQ(shared[clidocs::accdate], accident);
    ASSERT_TRUE(add_placeholder_doctor(shared.clidocs, shared.auto_));
    EXPECT_EQ(office.rows(clidocs::table, adams).size(), 5U);
}

TEST_F(OlderEditors, AnOlderDoctorEditedHereIsTheCurrentScreensToo) {
    const RecordNumber doctor = add_older_doctor("Adams", accident);
    Driver user(office, {.run = "doc_add"});
    user.click("Edit");
    user.enter(clidocs::doc_clinic, "Renamed");
    user.click("Save");
    user.click("Exit");
    ASSERT_THAT(office.rows(clidocs::table, adams), ::testing::SizeIs(1));
    const Record stored = office.rows(clidocs::table, adams).front();
    EXPECT_EQ(stored[clidocs::doc_clinic], "Renamed");
    EXPECT_EQ(stored[clidocs::pass_id], main_client_doc);
    // Record numbers start at 1 and the vector at 0. The old row itself has been given the key; no
    // second row was made.
    EXPECT_EQ(office.rows(clidocs::table).at(doctor - 1)[clidocs::client_id], adams);
}

TEST_F(OlderEditors, ADefendantOfTheCaseStaysWithEveryClientOfIt) {
    const QString passenger =
        office.add_client("Baker", "Bo", {{auto_::accdate, accident}, {auto_::casenum, "10-A1"}});
    // Linked by the case number alone, which both clients have.
    office.add_row({{defends::casenum, "10-A1"}, {defends::driver, "Shared"}});
    Driver user(office, {.run = "def_add"});
    user.click("Edit");
    user.enter(defends::claimnum, "77");
    user.click("Save");
    user.click("Exit");
    const Record stored = office.rows(defends::table).back();
    EXPECT_EQ(stored[defends::claimnum], "77");
    // The save must leave the key empty. With the key of Adams in it, the row would belong to him
    // alone and Baker would lose the defendant.
    EXPECT_EQ(stored[defends::client_id], "");
    Record baker = office.rows(auto_::table, passenger).front();
    EXPECT_THAT(linked_rows(office.database.open(defends::table), baker), ::testing::SizeIs(1));
}

TEST_F(OlderEditors, TheMainDefendantStaysUntilItIsDeleted) {
    office.add_row({{defends::casenum, "10-a1"}, {defends::driver, "Old Main"}});
    office.add_row({{rolodex::rolocomp, "AAA Haulage"}, {rolodex::rolocontac, "Kim"}});
    Driver user(office, {.run = "page_14"});
    user.click("Edit");
    user.click("Add/Edit Additional Defend");
    user.click("Add");
    user.enter(defends::driver, "Second");
    // This button fills in the employer from the card and leaves the adjuster alone, as the two
    // checks on stored values show.
    user.click("steal_dat4");
    user.double_click_line("AAA Haulage");
    user.click("Save");
    user.click("Exit");
    // Adding a defendant does not change which one the page works on; the new one is just listed.
    EXPECT_EQ(user.text(defends::driver), "Old Main");
    EXPECT_TRUE(user.sees("Second"));
    EXPECT_EQ(office.stored(adams, defends::defempler), "AAA Haulage");
    EXPECT_EQ(office.stored(adams, defends::insadjust1), "");

    user.click("Add/Edit Additional Defend");
    user.click("Delete");
    // Escape leaves the question without deleting anything.
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.text(defends::driver), "Old Main");
    user.click("Delete");
    user.answer("The Displayed Defendant From This File?", "Yes");
    user.click("Exit");
    // With the main defendant gone, the next one takes its place on the page, and below in the
    // shared tables as well.
    EXPECT_EQ(user.text(defends::driver), "Second");
    user.click("Cancel");
    user.click("First Screen");
    EXPECT_EQ(user.app().tables[defends::driver], "Second");
}

TEST_F(OlderEditors, EditingAfterTheOnlyDefendantWasDeletedAddsARow) {
    office.add_row({{defends::client_id, adams}, {defends::driver, "Only"}});
    Driver user(office, {.run = "def_add"});
    {
        // The row added last is the defendant, and the lock on it makes the first deletion fail.
        // It is released at the end of the block, so the same click then succeeds.
        tables::Cursor held = office.database.open(defends::table);
        held.last();
        ASSERT_TRUE(held.lock_row());
        user.click("Delete");
        user.answer("Delete", "Yes");
        user.answer("nother");
    }
    user.click("Delete");
    user.answer("Delete", "Yes");
    EXPECT_EQ(user.text(defends::driver), "");
    // No row is left to edit, so the save has to add one and fill in the client's key and case
    // number itself.
    user.click("Edit");
    user.enter(defends::driver, "Anew");
    user.click("Save");
    ASSERT_EQ(office.rows(defends::table, adams).size(), 1U);
    EXPECT_EQ(office.stored(adams, defends::driver), "Anew");
    EXPECT_EQ(office.stored(adams, defends::casenum), "10-A1");
}

TEST_F(OlderEditors, TypingIsNotStoredInADefendantWhomAnotherUserHasDeleted) {
    office.add_row({{defends::client_id, adams}, {defends::driver, "Gone"}});
    Driver user(office, {.run = "page_15"});
    user.click("Edit");
    user.enter(defends::claimnum, "77");
    // Emptying the key is how the current screens delete a defendant; the row itself stays in the
    // table.
    office.change(adams, {{defends::client_id, ""}});
    user.click("Save -> Stay Here");
    user.answer("nother");
    // The last row is the deleted one. Had the save written to it, the claim number would be there
    // although no client shows the row.
    EXPECT_EQ(office.rows(defends::table).back()[defends::claimnum], "");
}

TEST_F(OlderEditors, NoDoctorIsAddedToAClientWhomAnotherUserHasDeleted) {
    Driver user(office, {.run = "doc_add"});
    // Adams comes first by name, so the cursor already stands on the client to be removed.
    tables::Cursor client = office.database.open(auto_::table, "comboname");
    client.remove();
    ASSERT_TRUE(client.commit());
    add(user, clidocs::doc_clinic, "Too Late");
    user.answer("nother");
    // The refusal keeps the typing on the screen, while no doctor without a client is stored.
    EXPECT_EQ(user.text(clidocs::doc_clinic), "Too Late");
    EXPECT_THAT(office.rows(clidocs::table, adams), ElementsAre());
}

} // namespace
} // namespace ksw::testing
