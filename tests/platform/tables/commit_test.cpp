// Two users' changes and locks meeting on one table.
#include "platform/tables/fixture.h"

#include <latch>
#include <thread>

namespace ksw::tables {
namespace {

// Lets two desks, me and other, change and lock the same small table in turn, and checks which of
// them is refused and for what reason. The constructor makes the table before it opens a cursor
// for each desk in name order, so both begin on Ann. A value that is set stays pending in its
// cursor until a commit, while write_value stores it at once. An outcome counts as true on success
// and otherwise carries the refusal, which the tests compare.
class Commits : public TablesTest {
protected:
    Commits() {
        make("people", {"Ann", "Bob"});
        mine = me.open("people", "name");
        theirs = other.open("people", "name");
    }

    Cursor mine;
    Cursor theirs;
};

TEST_F(Commits, MergeDifferentFieldsAndRefuseTheSameOne) {
    mine.set_value("notes", "mine"s);
    mine.set_value("owed", Decimal(5));
    theirs.set_value("notes", "theirs"s);
    theirs.set_value("name", "Zoe"s);
    ASSERT_TRUE(theirs.commit());

    // Refreshing must not hide the clash: the pending note still counts as typed over the empty
    // one, as stored_value shows below.
    mine.refresh();
    const Outcome outcome = mine.commit();
    EXPECT_EQ(outcome.refusal, Refusal::changed_by_another);
    EXPECT_EQ(outcome.field, "notes");
    // The refusal holds back the whole commit, so "owed" is still pending although nobody else
    // touched it.
    EXPECT_THAT(mine.changed_fields(), ElementsAre("owed", "notes"));
    EXPECT_TRUE(mine.stored_value("notes") == Value(""s));

    // With the disputed field given up, the rest merges into the other desk's row.
    mine.revert_row({"notes"});
    ASSERT_TRUE(mine.commit());
    theirs.refresh();
    EXPECT_EQ(text(theirs) + text(theirs, "notes"), "Zoetheirs");
    EXPECT_TRUE(theirs.value("owed") == Value(Decimal(5)));
}

TEST_F(Commits, DoNotAbsorbAnotherUsersChangeUnseen) {
    ASSERT_TRUE(theirs.write_value("id", "T"s));
    // This commit goes into a row that already holds the other desk's "T", which mine has not been
    // told of. The change of "id" that follows must therefore be refused once before the same
    // value is accepted.
    ASSERT_TRUE(mine.write_value("open", true));
    mine.set_value("id", "M"s);
    EXPECT_EQ(mine.commit().refusal, Refusal::changed_by_another);
    EXPECT_TRUE(mine.write_value("id", "M"s));
    EXPECT_FALSE(mine.has_changes());
}

TEST_F(Commits, RefuseChangesToARowDeletedMeanwhile) {
    mine.set_value("id", "M"s);
    theirs.remove();
    ASSERT_TRUE(theirs.commit());
    // The lock is refused for the same reason as the commit, so a desk can learn of the deletion
    // before it saves.
    EXPECT_EQ(mine.lock_row().refusal, Refusal::changed_by_another);
    EXPECT_EQ(mine.commit_row().refusal, Refusal::changed_by_another);
}

TEST_F(Commits, AcrossTablesAreAllOrNothing) {
    copy_structure(mine, me, "Closed/people");
    // The name is found although its case differs from the one it was created under.
    Cursor closed = me.open("closed/PEOPLE");
    closed.append();
    closed.copy_from(mine);
    mine.remove();
    closed.set_value("owed", Decimal(10'000));
    // One value that does not fit (10'000, where 9'999 does) also holds back the removal in the
    // other table.
    EXPECT_EQ(me.commit({closed, mine}).refusal, Refusal::too_large);
    closed.set_value("owed", Decimal(9'999));
    ASSERT_TRUE(theirs.lock_row());
    EXPECT_EQ(me.commit({closed, mine}).refusal, Refusal::locked);
    // The closed table adds nothing to the joined names, so neither refused commit left a row
    // there.
    EXPECT_EQ(names(other.open("closed/people")) + names(theirs), "Ann Bob");

    theirs.unlock_row();
    ASSERT_TRUE(me.commit({closed, mine}));
    EXPECT_EQ(names(other.open("closed/people")) + "|" + names(theirs), "Ann|Bob");
}

TEST_F(Commits, OfChosenFieldsLeaveTheRestPendingUnderTheNewNumber) {
    add(mine, "Cy");
    mine.set_value("id", "C"s);
    // The number from before the commit. The row is stored as 3, and the old number must still
    // lead to it.
    const RecordNumber appended = mine.record_number();
    ASSERT_TRUE(mine.lock_row());
    ASSERT_TRUE(mine.commit_row({"name"}));
    EXPECT_THAT(mine.changed_rows(), ElementsAre(3));
    EXPECT_TRUE(mine.go(appended));
    EXPECT_TRUE(theirs.seek("CY"));
    EXPECT_EQ(text(theirs, "id"), "");
    // The lock was taken before the row had its final number and must go on holding under the new
    // one.
    EXPECT_EQ(theirs.lock_row().refusal, Refusal::locked);
}

TEST_F(Commits, RowLocksBelongToTheUserAndEndWithTheirLastCursor) {
    Cursor second = mine.clone();
    ASSERT_TRUE(mine.lock_row());
    ASSERT_TRUE(mine.lock_row());
    ASSERT_TRUE(second.lock_row());
    // Another cursor of the same desk writes through the lock, since it belongs to the desk.
    EXPECT_TRUE(me.open("people").write_value("id", "M"s));
    EXPECT_EQ(text(mine, "id"), "M");
    // One call ends both of this cursor's locks, but the clone's own still keeps the other desk
    // out.
    mine.unlock_row();
    EXPECT_EQ(theirs.write_value("id", "T"s).refusal, Refusal::locked);
    // A refused write_value leaves nothing pending, unlike a value that was set and then refused
    // at the commit.
    EXPECT_FALSE(theirs.has_changes());
    EXPECT_EQ(theirs.lock_table().refusal, Refusal::locked);
    second = Cursor();
    EXPECT_TRUE(theirs.lock_row());
    EXPECT_EQ(text(theirs, "id"), "M");
}

TEST_F(Commits, ATableLockStopsEveryWriteAndSparesTheOwnersRowLock) {
    Cursor row = mine.clone();
    ASSERT_TRUE(row.lock_row());
    ASSERT_TRUE(mine.lock_table());
    add(theirs, "Cy");
    EXPECT_EQ(theirs.commit().refusal, Refusal::locked);
    // Gives up the table lock only; the row lock held through the clone stays, as the refusal on
    // the first row shows.
    mine.unlock();
    EXPECT_TRUE(theirs.commit());
    theirs.first();
    EXPECT_EQ(theirs.lock_row().refusal, Refusal::locked);
    me.unlock_all();
    EXPECT_TRUE(theirs.lock_table());
}

TEST_F(Commits, AnExclusiveOpenExcludesAndIsExcluded) {
    EXPECT_THROW(me.open("people", "", Access::exclusive), InUse);
    theirs = Cursor();
    {
        // Only the other desk's cursor stood in the way: mine is still open here, and a desk does
        // not exclude itself.
        const Cursor alone = me.open("people", "", Access::exclusive);
        EXPECT_THROW(other.open("people", "", Access::read_only), InUse);
    }
    EXPECT_THROW(other.open("people", "", Access::read_only).append(), Error);
    EXPECT_EQ(names(other.open("people")), "Ann Bob");
    // Refused because mine still has the table open.
    EXPECT_THROW(other.open("people", "", Access::exclusive), InUse);
}

TEST_F(Commits, UnderReadLocksNeitherDeadlockNorLoseAnUpdate) {
    constexpr int users = 3;
    constexpr int rounds = 25;
    ASSERT_TRUE(mine.write_value("owed", Decimal(0)));
    std::latch all_reading(users);
    const auto count_up = [&] {
        Database user(folder);
        Cursor row = user.open("people");
        const auto reading = user.lock_for_reading();
        // No thread starts counting until all three hold their read lock, so the commits are sure
        // to meet the others' locks.
        all_reading.arrive_and_wait();
        // Only a successful commit counts as a round. A refused one is reverted, read afresh and
        // added to again, so no increment is lost or counted twice.
        for (int done = 0; done < rounds;) {
            row.revert();
            row.refresh();
            row.set_value("owed", std::get<Decimal>(row.value("owed")) + 1);
            const Outcome outcome = row.commit();
            EXPECT_NE(outcome.refusal, Refusal::locked);
            done += outcome ? 1 : 0;
        }
    };
    {
        // The threads are joined at the end of this block, so the total of 3 * 25 = 75 is read
        // after the last commit.
        std::vector<std::jthread> threads;
        for (int i = 0; i < users; ++i)
            threads.emplace_back(count_up);
    }
    mine.refresh();
    EXPECT_TRUE(mine.value("owed") == Value(Decimal(users * rounds)));
    EXPECT_THAT(verify(me, "people"), IsEmpty());
}

} // namespace
} // namespace ksw::tables
