// Two desks at work on one client.
#include "data/schema/comments.h"
#include "mainscreen/commands/client_changes.h"
#include "mainscreen/main_road.h"
#include "shell/screens.h"

namespace ksw::testing {
namespace {

// Runs two desks, Ann's and Dana's, on one office and checks who may change a client and what a
// save does with the other's work. A desk takes the client at its first typing or through OK to
// Edit?, and gives it up on Save, on Cancel or by moving on. Tests that need a change no lock
// prevents write it through office instead. Dana's attempt to type serves as the probe for a lock,
// and it cancels so that it leaves none behind.
struct TwoUsers : MainRoad {
    /// Dana turns to the client and types into a box; when she gets in, she cancels again.
    bool dana_may_change(const QString& client_id) {
        dana.go_to_client(client_id);
        dana.click("Client Personal Info.");
        dana.type(auto_::clicity, "X");
        // No message means that the typing was accepted and Dana holds the client now.
        if (!dana.message().isEmpty()) {
            dana.answer("Selected Record is  Currently Being Modified By Another User!");
            return false;
        }
        dana.click("Cancel");
        return true;
    }

    // Members are initialised in the order of declaration, so Dana is on file before her Driver
    // starts under her name.
    RecordNumber second_user = office.add_user("Dana Reyes/Paralegal", "DR");
    Driver ann{office};
    Driver dana{office, {.user = "Dana Reyes/Paralegal"}};
};

TEST_F(TwoUsers, EveryJumpLocksTheClientThatItReachesAndReleasesTheOneThatItLeaves) {
    // Bob is Ann's passenger, each of them a client of the office.
    office.change(baker, {{auto_::posincar, "N/A"}, {auto_::accdate, QDate(2009, 6, 1)}});
    // The passenger list names Bob, and both clients have the same accident date; the jumps
    // between driver and passenger rest on these entries.
    office.change(adams, {{auto_::pass_list, "Baker, Bob \r\nDOB = 01/01/1980"}});
    ann.click(gold_pin);
    ann.answer("Adams, Ann");
    const QString sample = office.sample_client_id();
    const struct {
        const char* way;
        QString from, to;
        std::function<void()> jump;
    } jumps[] = {{"bookmark", baker, adams,
                  [this] {
                      ann.click(blue_pin);
                      ann.double_click_line("Adams, Ann");
                  }},
                 {"Sample Data", adams, sample,
                  [this] {
                      ann.click("Sample Data");
                      ann.answer("You are about to be sent to our sample record.");
                  }},
                 {"Find Driver", baker, adams,
                  [this] {
                      ann.wait(750ms);
                      ann.click("passenger_badge");
                      ann.answer("Driver for this case believed to be:", "Yes");
                  }},
                 {"passenger #1 of tab 14", adams, baker, [this] {
                      ann.tab("Client Info");
                      ann.tab("14");
                      ann.click("#1");
                      ann.answer("Passenger found.", "Yes");
                  }}};
    // Each round first proves that Ann holds the client she starts from. After the jump the lock
    // must have moved along: the new client is refused to Dana, the former one is free.
    for (const auto& one : jumps) {
        ann.go_to_client(one.from);
        ann.click("OK to Edit?");
        ann.answer("You may edit currently selected record.");
        ASSERT_FALSE(dana_may_change(one.from)) << one.way;
        one.jump();
        EXPECT_EQ(current(ann), one.to) << one.way;
        EXPECT_FALSE(dana_may_change(one.to)) << one.way;
        EXPECT_TRUE(dana_may_change(one.from)) << one.way;
    }
}

TEST_F(TwoUsers, AChangeIsRefusedAndUndoneWhileTheOtherIsEditing) {
    change(ann, auto_::cliadd, "1 Elm St");
    dana.click("Client Personal Info.");
    dana.type(auto_::clicity, "X");
    dana.answer("Selected Record is  Currently Being Modified By Another User!");
    EXPECT_EQ(dana.text(auto_::clicity), "");
    EXPECT_FALSE(editing(dana));
    dana.click("OK to Edit?");
    dana.answer("being modified by another user");
    // The screen opens in spite of the refusal, so Dana can still look.
    dana.click("Items Received");
    dana.answer("being modified by another user");
    EXPECT_EQ(dana.window_name(), "v_items_received");
    dana.click("Exit");

    ann.click("Save");
    // Dana's screen dates from before Ann's save. Her first typing has to read the client again,
    // or her own save could put the old address back.
    change(dana, auto_::clicity, "Akron");
    EXPECT_EQ(dana.text(auto_::cliadd), "1 Elm St");
    dana.click("Save");
    EXPECT_EQ(office.stored(adams, auto_::cliadd) + office.stored(adams, auto_::clicity), "1 Elm StAkron");
}

// Three tasks come from the interview date and three from the statute. Dana's desk sees both dates
// change without having typed them, and her save must not make the six again.
TEST_F(TwoUsers, ADateThatTheOtherSavedGetsItsTasksOnlyOnce) {
    change(ann, auto_::dateofinte, "03/09/2010");
    change(ann, auto_::accdate, "06/02/2009");
    ann.click("Save");
    EXPECT_EQ(tasks(adams).size(), 6);
    dana.click("Notes"); // Which reads the client again.
    change(dana, auto_::clicity, "Akron");
    dana.click("Save");
    EXPECT_EQ(tasks(adams).size(), 6);
}

TEST_F(TwoUsers, ADateThatWasStoredWithoutItsTasksGetsThemAtTheNextSave) {
    // Writes the date straight to the table, past Save and its tasks. The next save of another
    // field has to make up for the three interview tasks.
    ann.open([](App& app) { ASSERT_TRUE(app.tables.auto_.write(auto_::dateofinte, QDate(2010, 3, 9))); });
    change(ann, auto_::clicity, "Akron");
    ann.click("Save");
    EXPECT_EQ(tasks(adams).size(), 3);
}

// Dana's desk still shows the deleted client. Refreshing it must not create an auto2 row under the
// dead key, and typing has to lead her on to Baker.
TEST_F(TwoUsers, AClientWhomTheOtherDeletedTakesNoTypingAndGetsNoNewRows) {
    ann.open([](App& app) { ASSERT_TRUE(delete_current_client(app.tables)); });
    dana.open([](App& app) {
        app.tables.auto_.sync_children();
        refresh_client_mainscr(app);
    });
    EXPECT_THAT(office.rows(auto2::table, adams), IsEmpty());
    dana.click("Client Personal Info.");
    dana.type(auto_::clicity, "X");
    dana.answer("nother user");
    EXPECT_FALSE(editing(dana));
    EXPECT_EQ(current(dana), baker);
    EXPECT_EQ(dana.text(auto_::clicity), "");
}

TEST_F(TwoUsers, AConflictStoresNothingAndKeepsEditMode) {
    change(ann, auto_::accdate, "06/02/2009");
    change(ann, auto2::handledby, "ANN");
    // Written past Ann's lock, to force a clash in auto2. The accident date belongs to the other
    // table, yet it must not be stored either: a save goes through whole or not at all.
    office.change(adams, {{auto2::handledby, "OTHER"}});
    ann.click("Save");
    ann.answer("nother user");
    EXPECT_TRUE(editing(ann));
    EXPECT_EQ(ann.text(auto2::handledby), "ANN");
    EXPECT_EQ(office.stored(adams, auto_::accdate), QDate(2009, 6, 1));
    EXPECT_THAT(tasks(adams), IsEmpty());
    // Cancel reads the stored values again, so the other's entry appears.
    ann.click("Cancel");
    EXPECT_EQ(ann.text(auto2::handledby), "OTHER");
}

// The number was still free when Ann typed it, so the check at the box cannot be enough; Save has
// to look again.
TEST_F(TwoUsers, ACaseNumberThatTheOtherStoredMeanwhileIsRefusedBySave) {
    change(ann, auto_::casenum, "10-0200");
    office.change(baker, {{auto_::casenum, "10-0200"}});
    ann.click("Save");
    ann.answer("The Case Number entered is already on file. Duplicate Not Allowed!");
    EXPECT_TRUE(editing(ann));
    EXPECT_EQ(office.stored(adams, auto_::casenum), "10-0001");
    EXPECT_THAT(tasks(adams), IsEmpty());

    // The summary's box does not check, so only Save stands in the way there.
    ann.tab("1");
    EXPECT_EQ(ann.text(auto_::casenum), "10-0200");
    ann.click("Save");
    ann.answer("Duplicate Not Allowed!");
    ann.enter(auto_::casenum, "10-0201");
    ann.click("Save");
    EXPECT_FALSE(editing(ann));
    EXPECT_EQ(office.stored(adams, auto_::casenum), "10-0201");
}

TEST_F(TwoUsers, ClientsAddedAtOnceGetTheirOwnKeysAndNumbers) {
    const QString first = add_client(ann, "Carter");
    const QString second = add_client(dana, "Dunn");
    // Both see 10-0003, as neither is stored yet. The first save keeps it; the second finds it
    // taken, moves on to 10-0004 and tells Dana before anything else.
    EXPECT_EQ(ann.text(auto_::casenum), dana.text(auto_::casenum));
    ann.click("Save");
    ann.answer("a passenger", "No");
    dana.click("Save");
    dana.answer("This client's case number is 10-0004.");
    dana.answer("a passenger", "No");
    EXPECT_EQ(office.stored(first, auto_::casenum), "10-0003");
    EXPECT_EQ(office.stored(second, auto_::casenum), "10-0004");
    EXPECT_EQ(office.rows(auto2::table, second).size(), 1U);
}

TEST_F(TwoUsers, ANewNoteFollowsWhatWasAddedToTheNotebookMeanwhile) {
    ann.click("Notes");
    ann.click("Add New Comments");
    ann.keys("Dropped");
    ann.click("Cancel");
    ann.click("Add New Comments");
    ann.keys("Called the client");
    // Stored after Ann began her note. Save must append to the notebook as it is now, not to the
    // text that she had opened.
    office.change(adams, {{comments::comments, "Letter sent"}});
    ann.click("Save");
    const QString notebook = office.stored(adams, comments::comments);
    EXPECT_TRUE(notebook.startsWith("Letter sent---"));
    EXPECT_TRUE(notebook.endsWith("Called the client\r\n-"));
    EXPECT_FALSE(notebook.contains("Dropped"));
}

} // namespace
} // namespace ksw::testing
