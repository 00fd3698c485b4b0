// Adding, choosing and deleting defendants and witnesses.
#include "clientpages/case_fixture.h"
#include "data/schema/defends.h"
#include "data/schema/pass.h"

namespace ksw::testing {
namespace {

// Drives the defendant and witness pages through a scripted user and compares the lines on the
// screen with the rows the office has stored. Defendants are stored before the page is opened;
// what is typed then stays pending until Cancel or a save ends it, while a confirmed Delete of a
// stored row takes effect at once. The shared edits look for a line called "Second", so a test
// must open the page with a defendant of that name before it runs them.
struct Parties : CaseTest {
    void open_defendants(const QStringList& names) {
        for (const QString& name : names)
            office.add_row(
                {{defends::client_id, adams}, {defends::driver, name}, {defends::insco, name + " Mutual"}});
        open("Defendant Info", "Defendant");
    }
    void edit_three_defendants() {
        user.type(defends::driver, "Ames");
        user.click_line("Second");
        user.type(defends::driver, "Bell");
        user.click("Add Defendant");
        // The keys go wherever the cursor is, so adding a defendant has to leave it in the name
        // field.
        user.keys("Cole");
    }
};

TEST_F(Parties, EditsToSeveralDefendantsAreAllCancelledOrAllSaved) {
    office.add_row({{defends::client_id, baker}, {defends::driver, "Not hers"}});
    open_defendants({"First", "Second"});
    edit_three_defendants();
    user.click("Cancel");
    // Cancel drops the added third row and brings both old names back, which is what lets the same
    // edits find "Second" again below.
    EXPECT_THAT(user.lines(), ElementsAre("First | ", "Second | "));
    edit_three_defendants();
    save();
    EXPECT_THAT(stored_texts(adams, defends::driver), ElementsAre("Ames", "Bell", "Cole"));
    EXPECT_THAT(user.lines(), ElementsAre("Ames | ", "Bell | ", "Cole | "));
}

TEST_F(Parties, ASaveThatOneDefendantRefusesStoresNoneAndKeepsTheEdits) {
    open_defendants({"First", "Second"});
    user.click_line("Second");
    user.type(defends::driver, "Bell");
    user.click_line("First");
    user.type(defends::driver, "Ames");
    // The other user's change touches the first row alone. Bell, typed into the second row and in
    // conflict with nothing, must still not be stored.
    office.change(adams, {{defends::driver, "Theirs"}});
    user.click("Save");
    user.answer("Another user has changed \"Defendant's Name\" since it was shown to you.");
    EXPECT_THAT(stored_texts(adams, defends::driver), ElementsAre("Theirs", "Second"));
    EXPECT_TRUE(editing());
    EXPECT_THAT(user.lines(), ElementsAre("Ames | ", "Bell | "));
}

TEST_F(Parties, ARowThatWasNeverTypedIntoDoesNotGoWithAnotherClientsSave) {
    open_defendants({"First"});
    user.click("Add Defendant");
    user.click("Add Defendant");
    EXPECT_EQ(user.lines().size(), 3);
    // The two blank rows make three lines but do not count as an edit until something is typed
    // into them.
    EXPECT_FALSE(editing());
    user.click("Next Client");
    user.type(defends::driver, "His");
    save();
    EXPECT_THAT(stored_texts(adams, defends::driver), ElementsAre("First"));
}

TEST_F(Parties, DeleteDetachesOneDefendantAtOnceAndLeavesTheOtherEditsPending) {
    open_defendants({"First", "Second"});
    {
        // The lock lasts to the end of this inner block; the deletions further down need it
        // released by then.
        const auto held = office.locked(adams, defends::table);
        user.click("Delete");
        user.answer("DELETE Displayed Defendant?", "Yes");
        user.answer("nother user");
        EXPECT_EQ(user.text(defends::driver), "First");
    }
    edit_three_defendants();
    // Cole was never stored, so deleting him leaves no detached row. Bell is the stored Second:
    // that row loses its client and its name and keeps its insurer, and the typed "Bell" is not
    // stored.
    for (const char* name : {"Cole", "Bell"}) {
        user.click_line(name);
        user.click("Delete");
        user.answer("DELETE Displayed Defendant?", "Yes");
    }
    EXPECT_THAT(user.lines(), ElementsAre("Ames | "));
    EXPECT_FALSE(user.enabled(defends::driver));
    user.click("Cancel");
    EXPECT_THAT(stored_texts(adams, defends::driver), ElementsAre("First"));
    EXPECT_THAT(stored_texts("", defends::driver), ElementsAre(""));
    EXPECT_THAT(stored_texts("", defends::insco), ElementsAre("Second Mutual"));
}

TEST_F(Parties, TheRolodexFillsOnlyAPartyWhoHasAName) {
    // The first defendant has a row but an empty name, and here that counts as no defendant at
    // all.
    open_defendants({"", "Second"});
    const Target adjuster = "Transfer Def. Ins. Adjuster info from Rolodex";
    user.tab("Def. Insurance");
    user.click(adjuster);
    user.answer("There is no Defendant attached to this file. Process Aborted!");
    user.tab("Defendant");
    user.click_line("Second");
    user.tab("Def. Insurance");
    take_contact(adjuster, "Evenkeel");

    const Target employer = "Transfer Passenger Employer info from Rolodex";
    user.tab("Witness Info");
    user.tab("Employer");
    user.click(employer);
    user.answer("There is no Passenger attached to this file. Process Aborted!");
    user.tab("Personal");
    user.click("Add Witness");
    user.keys("Ward");
    user.tab("Employer");
    take_contact(employer, "Brightloom");
    save();
    EXPECT_THAT(stored_texts(adams, defends::d_insemail), ElementsAre("", "maud@evenkeel.example"));
    EXPECT_THAT(stored_texts(adams, pass::passemploy), ElementsAre("Brightloom Textiles"));
}

TEST_F(Parties, WitnessesGetKeysOfTheirOwnAndADeletedOneKeepsTheSocialSecurityNumber) {
    open("Witness Info", "Personal");
    for (const char* name : {"Ward", "West"}) {
        user.click("Add Witness");
        user.keys(name);
    }
    user.type(pass::passsocsec, "123");
    save();
    // A key is the date and the time run together. The second witness gets a time one second
    // later, so two added in a row never share a key.
    EXPECT_THAT(stored_texts(adams, pass::pass_id), ElementsAre("2010031010:00:00", "2010031010:00:01"));
    user.click_line("West");
    user.click("Delete");
    user.answer("DELETE Displayed Passenger?", "Yes");
    EXPECT_THAT(stored_texts(adams, pass::passlname), ElementsAre("Ward"));
    EXPECT_THAT(stored_texts("", pass::passsocsec), ElementsAre("123"));
    EXPECT_THAT(stored_texts("", pass::pass_id), ElementsAre(""));
}

} // namespace
} // namespace ksw::testing
