// Grids over real tables, and the controls that choose among things in memory.
#include "form_fixture.h"
#include "platform/tables/maintenance.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

namespace ksw::forms {
namespace {

using ::testing::ElementsAre;

// The order of the members matters: the database needs the folder's path and the cursor needs the
// database, and they are destroyed in reverse, so the folder goes last.
struct People {
    People() {
        int number = 5000;
        tables::create_table(database, "person", person::structure(), {{"name", "name"}},
                             [&](Record& record) {
                                 record.set(person::name, QString("P%1").arg(number, 4, 10, QChar('0')));
                                 // Returning false ends the filling and discards the record just
                                 // set. The names run from P5000 down to P0001, and P0000 is not
                                 // stored, so the rows lie in the file in the opposite order to
                                 // the index.
                                 return number-- > 0;
                             });
        people = database.open("person", "name");
    }

    QTemporaryDir folder;
    tables::Database database{folder.path().toStdString()};
    tables::Cursor people;
    // The chosen line counts from 1. The radio test borrows rows_read as its variable.
    int rows_read = 0, chosen = 0;
    QDate day{2024, 3, 13};
};

// People comes first among the bases, so the table exists before the fixture's user and is
// destroyed after it.
class Lists : public People, public FormTest {
protected:
    void open_grid() {
        // Counts every time the grid asks for a name, which shows how many rows it really reads.
        const auto name = [this](const Row& each) { return ++rows_read, each[person::name]; };
        open({rows_of(people)}, Column{Grid(people, {column("Who", 12, name)}).lines(3).on_choose([this] {
                                           log << people[person::name];
                                       }),
                                       Fields{{"Name", text(person::name)}}});
    }
};

TEST_F(Lists, AGridAndItsCursorFollowEachOtherReadingOnlyWhatIsInView) {
    open_grid();
    EXPECT_THAT(user.lines(), ElementsAre("P0001", "P0002", "P0003"));

    user.click_line("P0003");
    user.press(Qt::Key_Down);
    EXPECT_THAT(user.lines(), ElementsAre("P0002", "P0003", "P0004"));
    EXPECT_EQ(user.text("Name"), "P0004");

    user.press(Qt::Key_End);
    EXPECT_THAT(user.lines(), ElementsAre("P4998", "P4999", "P5000"));

    user.act([this] { people.seek("P2500"); });
    EXPECT_EQ(user.current_line(), "P2500");
    user.double_click_line("P2501");
    EXPECT_THAT(log, ElementsAre("P2501"));
    // Out of 5000 rows, the keys, the jump to the end and the seek may touch only the few around
    // each view of three lines.
    EXPECT_LT(rows_read, 60);
}

TEST_F(Lists, ScrollingMovesTheViewAndNotTheCursor) {
    open_grid();
    user.perform([this] {
        // The search also finds bars that are hidden, and those are left alone. The wide tolerance
        // below allows for a scroll position that only estimates where a row lies in the index.
        for (QScrollBar* bar : screen->findChildren<QScrollBar*>()) {
            if (bar->isVisible())
                bar->setSliderPosition(bar->maximum() / 2);
        }
    });
    EXPECT_NEAR(user.lines().first().mid(1).toInt(), 2500, 1000);
    EXPECT_EQ(people[person::name], "P0001");
}

TEST_F(Lists, AGridShowsPendingRowsAndAnEmptyView) {
    open_grid();
    // The appended row is not committed, yet the grid has to show it with the name typed so far.
    user.act([this] { people.append(); });
    user.type("Name", "P0002a");
    EXPECT_EQ(user.current_line(), "P0002a");

    user.act([this] {
        people.revert();
        // Every name starts with P, so this range is empty and first() finds no row; the box then
        // has nothing to show and is disabled.
        people.set_range({"Q", "Q"});
        people.first();
    });
    EXPECT_THAT(user.lines(), ElementsAre());
    EXPECT_FALSE(user.enabled("Name"));
}

TEST_F(Lists, AFieldStoredAtOnceKeepsItsTypingWhenTheRowIsLocked) {
    tables::Database colleague(folder.path().toStdString());
    tables::Cursor theirs = colleague.open("person", "name");
    ASSERT_TRUE(theirs.lock_row());
    // With no retries the lock held through the second database fails at once.
    database.set_retries(0);
    open({rows_of(people), at_once(user.ui())},
         Fields{{"Name", text(person::name)}, {"Born", date(person::born)}});

    user.enter("Name", "Ann");
    user.answer("Another user is working on this record");
    EXPECT_EQ(user.text("Name"), "Ann");

    theirs.unlock();
    // The first attempt to store failed, but the text stayed in the box, so leaving it again
    // stores "Ann" now that the row is free.
    user.press(Qt::Key_Tab);
    theirs.refresh();
    EXPECT_EQ(theirs[person::name], "Ann");
}

TEST_F(Lists, ChoosersSetTheirVariables) {
    // Static, so that the lambda below can use it without a capture.
    static const QStringList fruit{"Apple", "Pear", "Plum"};
    open(Column{
        List(chosen, fruit).on_choose([this] { log << fruit[chosen - 1]; }),
        Radio(rows_read, {"This", "That"}),
        Calendar(day).on_move([this] { log << "move"; }).on_choose([this] { log << date_text(day); })});
    user.click_line("Pear");
    user.press(Qt::Key_Down);
    user.press(Qt::Key_Return);
    user.click("That");
    user.double_click_day({2024, 4, 30});

    EXPECT_EQ(rows_read, 2);
    // Clicking Pear and moving down choose nothing; only Return logs, and by then the line is
    // Plum. A double click on a day moves first and then chooses.
    EXPECT_THAT(log, ElementsAre("Plum", "move", "04/30/2024"));
}

TEST_F(Lists, ASingleClickChoosesOnlyInAColumnThatSaysSo) {
    GridColumn who = column("Who", person::name);
    for (const bool chooses : {false, true}) {
        who.chooses = chooses;
        open({}, Grid(people, {who}).on_choose([this] { log << people[person::name]; }));
        // Each pass clicks a different line, so the log shows which of them made the choice.
        user.click_line(chooses ? "P0003" : "P0002");
        user.close_window();
    }
    EXPECT_THAT(log, ElementsAre("P0003"));
}

TEST_F(Lists, ADamagedFieldIsReportedOnceAndLeavesNoBoxOnTheRowBefore) {
    // The first row gets a valid date so that a value left over from it would be noticed on the
    // second.
    people.set(person::born, QDate(1990, 5, 6));
    ASSERT_TRUE(people.commit());
    people.next();
    people.set(person::born, QDate(1980, 1, 2));
    ASSERT_TRUE(people.commit());
    QFile file(folder.filePath("person.dbf"));
    // This date occurs once in the table, so the search finds the second row's field; if it were
    // missing, the position would be -1 and the seek would fail. The bytes written below have the
    // same length, so the record keeps its layout.
    ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek(file.readAll().indexOf("19800102")));
    file.write("1980AB02");
    file.close();
    people.first();
    open({rows_of(people)}, Fields{{"Born", date(person::born)}, {"Name", text(person::name)}});

    user.act([this] { people.next(); });
    user.answer("1980AB02");
    // Moving between the boxes reads the row again, and must not bring the message back.
    user.click("Name");

    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(user.text("Born"), "");
    EXPECT_EQ(user.text("Name"), "P0002");
}

} // namespace
} // namespace ksw::forms
