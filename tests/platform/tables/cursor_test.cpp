// Moving through a table: orders, views, relations and borrowed cursors.
#include "platform/tables/fixture.h"

namespace ksw::tables {
namespace {

class Cursors : public TablesTest {
protected:
    Cursors() {
        // Record numbers follow this list, so smith is 1, Brown 2, Adams 3, SMITH 4 and Smithson
        // 5, and make() gives each row the same number as its id.
        make("people", {"smith", "Brown", "Adams", "SMITH", "Smithson"});
        people = me.open("people", "name");
    }

    Cursor people;
};

TEST_F(Cursors, WalkBothWaysAndReadBlankBeyondTheEnds) {
    // smith and SMITH have the same upper-cased key, so their record numbers, 1 and 4, settle
    // which comes first.
    EXPECT_EQ(names(people), "Adams Brown smith SMITH Smithson");
    EXPECT_FALSE(people.previous());
    EXPECT_TRUE(people.before_first());
    EXPECT_EQ(text(people), "");
    EXPECT_THROW(people.set_value("name", "x"s), Error);
    EXPECT_TRUE(people.next());
    EXPECT_EQ(people.record_number(), 3);

    // No key begins with C, and a seek that misses leaves the cursor past the last row, from where
    // previous() steps back onto Smithson.
    EXPECT_FALSE(people.seek("C"));
    EXPECT_TRUE(people.past_last());
    EXPECT_FALSE(people.next());
    EXPECT_TRUE(people.previous());
    EXPECT_EQ(text(people), "Smithson");
    // The nearest key after C is that of smith, record 1. Changing to record order keeps that row,
    // so next() comes to record 2, Brown.
    EXPECT_TRUE(people.seek_nearest("C"));
    people.set_order("");
    EXPECT_TRUE(people.next());
    EXPECT_EQ(text(people), "Brown");
}

TEST_F(Cursors, ViewsNarrowSeeksButNotLookups) {
    // The bounds are compared over their own length. The blank after SMITH lets in both Smiths,
    // whose names are padded with blanks, and keeps out Smithson.
    people.set_range({"B", "SMITH "});
    people.narrow([](const Row& row) { return text(row, "id") != "1"; });
    EXPECT_EQ(names(people), "Brown SMITH");
    // A second narrow() adds to the first. Had it replaced it, smith would be back and the count
    // would be 2.
    people.narrow([](const Row& row) { return text(row, "id") != "2"; });
    EXPECT_EQ(people.count(), 1);
    EXPECT_FALSE(people.seek("ADAMS"));
    // A lookup passes over range and filter, so it lands on Adams, outside the view. next() then
    // goes on from Adams's place in the order to the first row that the view admits.
    EXPECT_TRUE(people.lookup("id", "3"));
    EXPECT_FALSE(people.in_view());
    EXPECT_TRUE(people.next());
    EXPECT_EQ(text(people), "SMITH");
}

TEST_F(Cursors, BareDatesAndNumbersSortByValue) {
    const std::tuple<int, Value, Value> rows[] = {{1, 2024y / 3 / 1, Decimal(10)},
                                                  {2, 1999y / 12 / 31, number("-12.5")},
                                                  {3, 2024y / 2 / 29, Decimal(9)},
                                                  {4, 2024y / 2 / 1, Decimal(-1)}};
    for (const auto& [record, born, owed] : rows) {
        // Rows are reached by record number because the name key includes the birth date, which
        // the loop is changing.
        people.go(record);
        people.set_value("born", born);
        people.set_value("owed", owed);
    }
    ASSERT_TRUE(people.commit());
    people.set_order("owed");
    // Compared as text, 10 would come before 9. Smithson, who was given no amount, sorts between
    // -1 and 9.
    EXPECT_EQ(names(people), "Brown SMITH Smithson Adams smith");
    EXPECT_TRUE(people.seek("-12.50"));
    people.set_order("born");
    // The change of order kept the row that the seek found: this is the birth date of Brown, who
    // owes -12.5.
    EXPECT_EQ(people.key(), "19991231");
    EXPECT_EQ(names(people), "Smithson Brown SMITH Adams smith");
    // As both bounds are only a year and month, they take in the whole of February 2024, from the
    // 1st to the 29th.
    people.set_range({"202402", "202402"});
    EXPECT_EQ(names(people), "SMITH Adams");
    // An empty lower bound leaves that end open, so Smithson's blank date is inside the range, and
    // eight blanks find it below.
    people.set_range({"", "20240201"});
    EXPECT_EQ(names(people), "Smithson Brown SMITH");
    EXPECT_TRUE(people.seek("        "));
}

TEST_F(Cursors, RelationsChainAndFollowPendingRows) {
    make("cases", {"first", "second"});
    make("papers", {"one", "two"});
    Cursor cases = me.open("cases", "id");
    Cursor papers = me.open("papers", "id");
    people.relate(cases, "id");
    cases.relate(papers, "id");
    // papers already follows people by way of cases, so this relation would close a circle.
    EXPECT_THROW(papers.relate(people, "id"), Error);
    people.go(2);
    EXPECT_EQ(text(papers), "two");
    // No case has the id 5, so cases stands on no row, and papers, further down the chain, must
    // lose its row too.
    people.go(5);
    EXPECT_TRUE(papers.past_last());

    add(cases, "new");
    cases.set_value("id", "9"s);
    // The relation has to follow the cursor to its new object, since people goes on moving it from
    // here.
    Cursor moved = std::move(cases);
    add(people, "Young");
    EXPECT_FALSE(moved.has_row());
    people.set_value("id", "9"s);
    // The new case with id 9 is not committed yet, and the relation must find it all the same.
    people.sync_children();
    EXPECT_EQ(text(moved), "new");
    // This destroys the related child while its parent lives on, and the parent must still be able
    // to move.
    moved = Cursor();
    EXPECT_TRUE(people.first());
}

TEST_F(Cursors, AGuardGivesBackTheViewAndEveryRow) {
    Cursor child = me.open("people", "id");
    people.relate(child, "id");
    people.go(2);
    // The child is moved off the row that the relation chose, so the guard must restore its own
    // place, 5, and not merely follow the parent back to 2.
    child.go(5);
    {
        const CursorGuard guard(people);
        people.set_view({"id", [](const Row&) { return false; }});
        people.first();
    }
    EXPECT_EQ(people.record_number(), 2);
    EXPECT_EQ(child.record_number(), 5);
    EXPECT_EQ(names(people), "Adams Brown smith SMITH Smithson");
}

TEST_F(Cursors, AMirrorSeesPendingRowsThroughTheirCommit) {
    add(people, "Carr");
    Cursor mirror = people.mirror();
    EXPECT_EQ(text(mirror), "Carr");
    // Unlike a mirror, a clone does not see the rows that this cursor has yet to commit.
    EXPECT_FALSE(people.clone().seek("CARR"));
    const auto before = people.revision();
    people.first();
    EXPECT_EQ(people.revision(), before);
    ASSERT_TRUE(people.commit());
    EXPECT_NE(people.revision(), before);
    EXPECT_EQ(mirror.record_number(), 6);
    EXPECT_EQ(text(mirror), "Carr");

    add(people, "Best");
    // The mirror stands on a row that the revert takes away. It keeps its place in the order, so
    // next() goes from where Best was to Brown.
    mirror.seek("BEST");
    people.revert();
    EXPECT_FALSE(mirror.has_row());
    EXPECT_TRUE(mirror.next());
    EXPECT_EQ(text(mirror), "Brown");
}

TEST_F(Cursors, MovesGoOnFromARowThatAnotherUserTookAway) {
    people.seek("BROWN");
    Cursor theirs = other.open("people");
    theirs.go(2);
    theirs.remove();
    add(theirs, "Carr");
    ASSERT_TRUE(theirs.commit());
    // The cursor still shows the row as it read it. Only refresh() tells that it is gone, and
    // next() then goes on from Brown's old key to Carr.
    EXPECT_EQ(text(people), "Brown");
    EXPECT_FALSE(people.refresh());
    EXPECT_TRUE(people.next());
    EXPECT_EQ(text(people), "Carr");
    EXPECT_FALSE(people.go(2));
}

TEST_F(Cursors, FractionsSpanTheRange) {
    std::vector<std::string> many;
    for (int i = 1000; i < 6000; ++i)
        many.push_back(std::to_string(i));
    make("many", many);
    for (const View& view : {View{}, View{"name", {}, {"2", "3"}}}) {
        Cursor rows = me.open("many");
        rows.set_view(view);
        EXPECT_TRUE(rows.go_fraction(1));
        EXPECT_EQ(rows.fraction(), 1);
        EXPECT_TRUE(rows.go_fraction(0.5));
        // Record order runs from 1000 to 5999, with its middle near 3500. The range takes in 2000
        // to 3999, with its middle near 3000.
        EXPECT_NEAR(std::stoi(text(rows)), view.order.empty() ? 3500 : 3000, 300);
        EXPECT_NEAR(rows.fraction(), 0.5, 0.01);
    }
}

} // namespace
} // namespace ksw::tables
