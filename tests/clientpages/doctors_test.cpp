// The doctors tab.
#include "clientpages/case_fixture.h"
#include "data/schema/clidocs.h"

namespace ksw::testing {
namespace {

// Drives the doctors tab, where a client's doctors are listed five at a time and one of them is
// shown for editing. open_with stores the rows first and then opens the tab, which arrives at the
// client anew and so reads them. A doctor is deleted by emptying its client_id, and the tests
// imitate another user's deletion in the same way. Tests then look for such rows under an empty
// client.
struct Doctors : CaseTest {
    void open_with(const QStringList& clinics) {
        for (const QString& clinic : clinics)
            office.add_row({{clidocs::client_id, adams},
                            {clidocs::doc_clinic, clinic},
                            {clidocs::doc_name, "Dr. " + clinic}});
        open_tab(10);
    }

    QStringList listed() const {
        QStringList clinics;
        // Stops at the first slot that is missing. A slot with an empty text still counts, since a
        // doctor may have no clinic.
        for (int slot = 1; slot <= 5 && user.has(QString("doctor_slot%1").arg(slot)); ++slot)
            clinics << user.text(QString("doctor_slot%1").arg(slot));
        return clinics;
    }

    void delete_shown() {
        user.click("Delete");
        user.answer("Are You Sure You Want To DELETE Displayed Doctor?", "Yes");
    }

    static constexpr auto add = "Add New Doctor/Medical Provider";
    static constexpr auto transfer = "Transfer Doctor/Clinic info from Rolodex";
};

TEST_F(Doctors, WithoutADoctorTheBoxesAreDisabledAndTheCommandsRefuse) {
    open_with({});
    EXPECT_FALSE(user.enabled(clidocs::doc_clinic));
    user.click(transfer);
    user.answer("You have not added a doctor to this client yet!");
    user.click("Delete");
    user.answer("You are not sitting on a valid doctor entry!");
    user.click("6 to 10");
    user.answer("does not have more than 5 docs/clinics entered!");
}

TEST_F(Doctors, TenAreListedFiveAtATimeWhetherOrNotTheyHaveAClinic) {
    // Eleven doctors, two of them without a clinic. The second five end with "J", so the eleventh
    // is on neither list.
    open_with({"", "B", "C", "D", "E", "", "G", "H", "I", "J", "K"});
    EXPECT_THAT(listed(), ElementsAre("", "B", "C", "D", "E"));
    user.click("6 to 10");
    EXPECT_THAT(listed(), ElementsAre("", "G", "H", "I", "J"));
    // The second Show button of the second five stands for the seventh doctor, "G".
    user.click({"Show", 2});
    EXPECT_EQ(user.text(clidocs::doc_name), "Dr. G");
    EXPECT_TRUE(user.has("doctor_marker2"));

    user.type(clidocs::doc_spec, "Knees");
    user.click({"Show", 3});
    // A pending edit blocks the move to another doctor, which would otherwise leave the typed text
    // without its row.
    user.answer("Please finish editing before selecting this option!");
    user.click("Cancel");
    // Cancel returns to the first five and to the first doctor, not to the one that was being
    // edited.
    EXPECT_THAT(listed(), ElementsAre("", "B", "C", "D", "E"));
    EXPECT_TRUE(user.has("doctor_marker1"));
    user.click("Next Client");
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(Doctors, ADoctorWhomAnotherUserHasDeletedCannotBeEdited) {
    open_with({"A", "B"});
    // Takes "A" away from Adams while the user's list still shows it. Show finds the row gone,
    // disables the boxes and reads the list again.
    office.change(adams, {{clidocs::client_id, ""}});
    user.click("Show");
    EXPECT_FALSE(user.enabled(clidocs::doc_name));
    EXPECT_THAT(listed(), ElementsAre("B"));
}

TEST_F(Doctors, NothingGoesIntoTheShownDoctorOnceAnotherUserHasDeletedIt) {
    open_with({"A", "B"});
    office.change(adams, {{clidocs::client_id, ""}});
    user.click(clidocs::doc_spec);
    user.keys("K");
    // One notice for the attempt, and the box is then disabled, so further keys cannot reach the
    // detached row.
    EXPECT_EQ(user.notices().filter("Another user").size(), 1);
    EXPECT_FALSE(user.enabled(clidocs::doc_spec));
    save();

    user.click("Show");
    user.click(transfer);
    user.answer("Add/Change Existing Displayed Doctor?", "Yes");
    // "B" goes away while the list of contacts is open, after the user has agreed to the copy. The
    // row therefore has to be checked again at the moment of copying.
    office.change(adams, {{clidocs::client_id, ""}});
    user.double_click_line("Tamsin Ridge Neurology");
    user.answer("Nothing was copied.");
    save();
    EXPECT_THAT(stored_texts("", clidocs::doc_clinic), ElementsAre("A", "B"));
    // Neither the typed "K" nor the contact's speciality has reached a detached row.
    EXPECT_THAT(stored_texts("", clidocs::doc_spec), ElementsAre("", ""));
}

TEST_F(Doctors, ANewDoctorIsOnePlaceholderUntilItIsNamed) {
    open_with({"A"});
    user.click(add);
    // The second Add finds the unnamed placeholder and makes no other row. The placeholder is
    // stored, but it is not listed until it has a name.
    user.click(add);
    EXPECT_THAT(stored_texts(adams, clidocs::doc_clinic), ElementsAre("A", "Edit Text or Click Rolodex"));
    EXPECT_THAT(listed(), ElementsAre("A"));
    user.click(clidocs::doc_clinic);
    EXPECT_EQ(user.text(clidocs::doc_clinic), "");
    // Clicking the box clears the placeholder text for typing, which must not count as an edit by
    // itself.
    EXPECT_FALSE(editing());
    user.keys("Bay Clinic");
    save();
    EXPECT_THAT(listed(), ElementsAre("A", "Bay Clinic"));

    user.click(add);
    user.click(transfer);
    user.answer("Add/Change Existing Displayed Doctor?", "Yes");
    user.double_click_line("Tamsin Ridge Neurology");
    save();
    EXPECT_THAT(stored_texts(adams, clidocs::doc_email), ElementsAre("", "", "desk@tamsinneuro.example"));
    // The rows made with Add carry this mark, whether named by hand or from a contact. "A" was put
    // into the table directly and has none.
    EXPECT_THAT(stored_texts(adams, clidocs::pass_id), ElementsAre("", "Main Client Doc", "Main Client Doc"));
}

TEST_F(Doctors, DeleteDetachesTheRowWholeAndTheNextAddPurgesIt) {
    // Has no client_id either, but it does have a client's last name, and that sets it apart from
    // the rows that Delete detaches.
    office.add_row({{clidocs::clilname, "Older"}, {clidocs::doc_name, "Kept by name"}});
    open_with({"A", "B"});
    {
        // The lock lasts to the end of this block, so the first delete is refused and the next one
        // goes through.
        const auto held = office.locked(adams, clidocs::table);
        delete_shown();
        user.answer("nother user");
        EXPECT_THAT(listed(), ElementsAre("A", "B"));
    }
    delete_shown();
    EXPECT_THAT(listed(), ElementsAre("B"));
    EXPECT_EQ(user.text(clidocs::doc_name), "Dr. B");
    delete_shown();
    EXPECT_EQ(user.text(clidocs::doc_name), "");
    // Detached rows keep their other fields, so the names can still be read here. The next Add
    // removes "Dr. A" and "Dr. B" but spares the row that has a last name.
    EXPECT_THAT(stored_texts("", clidocs::doc_name), ElementsAre("Kept by name", "Dr. A", "Dr. B"));
    user.click(add);
    EXPECT_THAT(stored_texts("", clidocs::doc_name), ElementsAre("Kept by name"));
}

} // namespace
} // namespace ksw::testing
