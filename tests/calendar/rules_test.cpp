// Due dates, times and the day's schedule, without a window.
#include "calendar/tasks/day_schedule.h"
#include "calendar/tasks/new_tasks.h"
#include "calendar/tasks/task_times.h"
#include "calendar/tasks/ticklers.h"
#include "calendar/tasks/upkeep.h"
#include "data/due_dates.h"
#include "data/installation.h"
#include "data/new_rows.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/catalog.h"
#include "data/schema/notes.h"
#include "data/schema/tickler.h"
#include "support/windows/print_qt.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace ksw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the calendar's rules by calling them directly on records built in memory; only the test
// of a changed date needs a database, which it makes in a temporary folder. Records come from
// here, either straight or through `rule_on` and `task`. The first value decides which table's
// structure the record gets, so the list must not be empty and its fields should belong to one
// table.
Record row_of(std::initializer_list<FieldValue> values) {
    Record row(schema::table(values.begin()->field->table).structure);
    set_fields(row, values);
    return row;
}

using Slots = std::vector<std::pair<int, QString>>;

// Fills the rule's numbered slots from 1 in the order given, each with a number of days and a
// text. The list must not be longer than the slots the table has.
Record rule_on(const QString& trigger, const Slots& tasks) {
    Record rule = row_of({{tickler::triggerdte, trigger}});
    int slot = 1;
    for (const auto& [days, text] : tasks) {
        set_fields(rule, {{tickler::tremdate[slot], days}, {tickler::tact[slot], text}});
        ++slot;
    }
    return rule;
}

TEST(TaskTimes, OnlyListedTimesHaveAFourDigitForm) {
    EXPECT_EQ(time_list().size(), 36);
    // A time has to match the list exactly. "06:00am" and "12:00am" lie outside it and "9:00am"
    // lacks its zero, so all three give an empty form, just as no time does.
    const std::map<QString, QString> forms{{"06:30am", "0630"}, {"11:30am", "1130"}, {"12:00pm", "1200"},
                                           {"01:00pm", "1300"}, {"11:30pm", "2330"}, {"06:00am", ""},
                                           {"12:00am", ""},     {"9:00am", ""},      {"", ""}};
    for (const auto& [time, form] : forms)
        EXPECT_EQ(Military_Time(time), form) << time.toStdString();
}

TEST(TaskTimes, SaveStampsTheSortTimeAndOnlyAGivenEndCanComeTooEarly) {
    struct Case {
        QString begin, end, sort_time;
        bool too_early;
    };
    // An end is too early only if both times have a four-digit form: 1130 is before 1300, while
    // equal times pass. "06:00am" has no form and counts as no end, though an empty text would
    // sort before "1300".
    const std::vector<Case> cases{{"09:00am", "10:30am", "0900", false},
                                  {"01:00pm", "11:30am", "1300", true},
                                  {"01:00pm", "01:00pm", "1300", false},
                                  {"01:00pm", "", "1300", false},
                                  {"", "11:30am", "", false},
                                  {"06:00am", "07:00am", "", false},
                                  {"01:00pm", "06:00am", "1300", false}};
    for (const Case& c : cases) {
        // The old sort time "9999" must be replaced even when the beginning has no form; otherwise
        // the task would keep the place of an earlier time.
        Record task = row_of({{notes::begin, c.begin}, {notes::end, c.end}, {notes::extra1, "9999"}});
        EXPECT_EQ(ends_before_it_begins(task), c.too_early)
            << c.begin.toStdString() << "-" << c.end.toStdString();
        stamp_saved_task(task, "OM");
        EXPECT_EQ(task[notes::extra1], c.sort_time) << c.begin.toStdString();
        EXPECT_EQ(task[notes::who_input], "OM");
    }
}

// The text must begin with the statute words in this very case. B's small-letter line is not
// counted, so B's last line is the second; C's first line has the words in the middle, so C has
// only one. A's third is no longer reported.
TEST(TaskChecks, OnlyEachClientsSecondStatuteTaskIsADuplicate) {
    const std::vector<std::tuple<QString, QString, bool>> tasks{
        {"A", "Statute Of Limitation", false},
        {"A", "Call the adjuster", false},
        {"B", "Statute Of Limitation", false},
        {"A", "Statute Of Limitation (old)", true},
        {"A", "Statute Of Limitation", false},
        {"B", "statute of limitation", false},
        {"C", "Check the Statute Of Limitation", false},
        {"C", "Statute Of Limitation", false},
        {"B", "Statute Of Limitation", true}};
    // The filter counts per client as rows pass through it, so one filter serves the whole list in
    // order; a new one for each row would find no second.
    const tables::Filter second = second_statute_task();
    for (const auto& [client, line, duplicate] : tasks)
        EXPECT_EQ(second(row_of({{notes::client_id, client}, {notes::line, line}})), duplicate)
            << client.toStdString() << ": " << line.toStdString();
}

TEST(Ticklers, ABirthdayFallsInThisYear) {
    const Record rule = rule_on("AUTO.DOB", {{-7, "Card"}});
    // The day is taken in the year of today, even if it is past: June 20, 2024 less 7 days is June
    // 13, although today is December 1. The trigger's name may be in capitals.
    EXPECT_EQ(tickler_tasks(rule, {1980, 6, 20}, {2024, 12, 1}).at(0).due, QDate(2024, 6, 13));
    // February 29 becomes the 28th in a year without a leap day.
    EXPECT_EQ(birthday_in(2023, {1980, 2, 29}), QDate(2023, 2, 28));
    EXPECT_EQ(birthday_in(2024, {1980, 2, 29}), QDate(2024, 2, 29));
}

TEST(Ticklers, ATriggerIsOnlyEverADateOfTheCase) {
    const Record client = row_of({{auto_::accdate, QDate(2020, 3, 4)}, {auto_::clilname, "Reyes"}});
    const Record continuation = row_of({{auto2::suit_date, QDate(2021, 1, 5)}});
    EXPECT_EQ(trigger_date(rule_on("auto2.suit_date", {}), {client, continuation}), QDate(2021, 1, 5));
    // In turn: no trigger, a field that is not a date, an unknown field, a table that is not the
    // case's, and an expression. None may produce a task, even when a date is handed in.
    for (const char* trigger : {"", "auto.clilname", "auto.nothing", "notes.notedate", "auto.accdate+1"}) {
        const Record rule = rule_on(trigger, {{3, "Never"}});
        EXPECT_EQ(trigger_date(rule, {client, continuation}), QDate()) << trigger;
        EXPECT_TRUE(tickler_tasks(rule, {2020, 3, 4}, {2020, 3, 4}).empty()) << trigger;
    }
}

TEST(Ticklers, AChangedDateFiresItsRulesInOrderAndOffTheWeekend) {
    const QTemporaryDir folder;
    create_installation(folder.path(), {.now = {{2020, 3, 5}, {9, 0}}, .hash_cost = HashCost::minimal});
    tables::Database database(folder.path().toStdString());
    tables::Cursor rules = database.open(tickler::table);
    // The first rule stops at its empty first slot, so its second is not reached. In the next one,
    // a slot with 0 days is skipped but the slots after it still count.
    for (const Record& rule :
         {rule_on("auto.accdate", {{5, ""}, {6, "Never: the first slot is empty"}}),
          rule_on("auto.accdate",
                  {{30, "Friday"}, {3, "Saturday"}, {0, "Unused"}, {4, "Sunday"}, {-4, "Before"}}),
          rule_on("auto.dob", {{1, "Another date's"}}), rule_on("auto.accdate", {{1, "Later rule"}})}) {
        rules.append();
        rules.copy_from(rule);
    }
    ASSERT_TRUE(rules.commit());

    const auto fired = [&](QDate before, QDate now) {
        // The birth date gets the same value, so only the field named in the call keeps the rule
        // for `auto.dob` from firing.
        const Record client = row_of({{auto_::client_id, "key"}, {auto_::accdate, now}, {auto_::dob, now}});
        // Nothing commits this cursor, so tasks made by one call are gone at the next; the two
        // empty results below depend on that.
        tables::Cursor tasks = database.open(notes::table);
        auto_trig_from_mainscr(tasks, {client, Record()}, auto_::accdate, before, {"OM", {2020, 3, 5}});
        QStringList made;
        for (const Row& task : tasks)
            if (task[notes::client_id] == "key")
                made << task[notes::notedate].toString("MM/dd ") + task[notes::line];
        return made;
    };
    // March 4, 2020 is a Wednesday. Adding 3 or 4 days gives the weekend, which moves on to Monday
    // the 9th; 4 days back is Saturday, February 29, which moves forward to March 2. Tasks keep
    // the order of rules and slots, not of dates.
    EXPECT_THAT(fired({}, {2020, 3, 4}), ElementsAre("04/03 Friday", "03/09 Saturday", "03/09 Sunday",
                                                     "03/02 Before", "03/05 Later rule"));
    // A date that did not change fires nothing, and neither does one that was cleared.
    EXPECT_THAT(fired({2020, 3, 4}, {2020, 3, 4}), IsEmpty());
    EXPECT_THAT(fired({2020, 3, 4}, {}), IsEmpty());
}

Record task(const QString& line, const QString& person, const QString& begin = {}, const QString& end = {}) {
    return row_of({{notes::line, line}, {notes::person, person}, {notes::begin, begin}, {notes::end, end}});
}

/// Without the empty rows, and with single blanks.
QStringList busy_rows(const std::vector<Record>& day, const QString& person = everyone) {
    QStringList rows;
    // Splitting at the line feed leaves the carriage return on the time rows, so the test for an
    // empty row has to include it; `simplified` then drops it.
    for (const QString& row : day_schedule(day, person).split('\n', Qt::SkipEmptyParts))
        if (!row.endsWith(" |      | \r"))
            rows << row.simplified();
    return rows;
}

TEST(DaySchedule, KeepsItsColumnsAndItsFiftyOneRows) {
    const QString text = day_schedule({task("File", "AB"), task("Call", "AB", "07:00am")}, everyone);
    // The task's text is padded to 50 columns: "File" and "Call" have 4 letters, which leaves 46.
    const QString filler(46, ' ');
    EXPECT_TRUE(text.startsWith("Time N/A|      | File" + filler + "  >AB\n" + QString(73, '=') +
                                "\n------- |      | \r\n07:00am | xxxx | Call" + filler + "  >AB\r\n"));
    EXPECT_TRUE(text.endsWith("11:30pm |      | \r\n"));
    // There are 34 half hours from 07:00am to 11:30pm and 17 dashed rows, one before each full
    // hour. The row for 06:30am is absent here, as no task begins then.
    EXPECT_EQ(text.count("\r\n"), 51);
}

TEST(DaySchedule, MarksEveryHalfHourThatIsTaken) {
    // A task takes its rows through its end, dashed ones included. A second task at 09:00am gets a
    // line of its own with "oooo". Without an end, or with an equal one, only one row is taken;
    // the unlisted end "late" reaches 11:00pm. The task without a text leaves no mark.
    EXPECT_THAT(
        busy_rows({task("Early", "AB", "06:30am", "07:00am"), task("Long", "AB", "09:00am", "10:00am"),
                   task("Clash", "CD", "09:00am"), task("Short", "AB", "01:30pm", "01:30pm"),
                   task("", "AB", "03:00pm"), task("Endless", "AB", "10:30pm", "late")}),
        ElementsAre("06:30am | xxxx | Early >AB", "------- | xxxx |", "07:00am | xxxx |",
                    "09:00am | xxxx | Long >AB", "| oooo | Clash >CD", "09:30am | xxxx |", "------- | xxxx |",
                    "10:00am | xxxx |", "01:30pm | xxxx | Short >AB", "10:30pm | xxxx | Endless >AB",
                    "------- | xxxx |", "11:00pm | xxxx |"));
    // An end before the beginning does not run back or past midnight; the task takes its first row
    // alone.
    EXPECT_THAT(busy_rows({task("Last", "AB", "11:30pm", "07:00am")}),
                ElementsAre("11:30pm | xxxx | Last >AB"));
}

TEST(DaySchedule, ATaskThatFitsNoRowIsListedAboveTheRows) {
    // 09:15am is a time but not one of the rows, so it is shown as typed. An end without a
    // beginning does not place a task either and gives "Time N/A".
    EXPECT_THAT(
        busy_rows({task("Hearing", "AB", "09:15am", "10:00am"), task("File by", "AB", "", "04:00pm")}),
        ElementsAre("09:15am | | Hearing >AB", "Time N/A| | File by >AB", QString(73, '=')));
}

TEST(DaySchedule, APersonsBeginningCountsOnlyForTasksWithoutATime) {
    const std::vector day{task("Loose", "abc"), task("Theirs", "ABC", "08:00am"),
                          task("Mine", "ab", "09:00am"), task("Typed", "abcd", "10:00am")};
    const QString rule(73, '=');
    // "AB" is the beginning of "abc", which is enough for the loose task, but the timed one of
    // "ABC" is left out. Case does not matter: "ab" is found.
    EXPECT_THAT(busy_rows(day, "AB"),
                ElementsAre("Time N/A| | Loose >abc", rule, "09:00am | xxxx | Mine >ab"));
    EXPECT_THAT(busy_rows(day, "ABC"),
                ElementsAre("Time N/A| | Loose >abc", rule, "08:00am | xxxx | Theirs >ABC",
                            "10:00am | xxxx | Typed >abcd"));
    // A person without tasks still gets the rule that parts the loose tasks from the rows.
    EXPECT_THAT(busy_rows(day, "ZZ"), ElementsAre(rule));
}

} // namespace
} // namespace ksw
