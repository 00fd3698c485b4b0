// An office with one client and no tasks. Today is Wednesday, March 10, 2010.
#pragma once

#include "calendar/calendar.h"
#include "data/schema/auto.h"
#include "data/schema/notes.h"
#include "support/driver/driver.h"
#include "support/windows/printed.h"

#include <gmock/gmock.h>

namespace ksw::testing {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Gives the calendar tests an office whose task table is empty and whose one added client has its
// key in `adams`. Tests plant rows with `add_task`, which writes to the tables directly and not
// through a window, then drive the program and compare `stored_tasks` or the text of the last
// print.
inline QDate march(int day) {
    return {2010, 3, day};
}

class CalendarTest : public ::testing::Test {
protected:
    CalendarTest() {
        // Members are initialised before this body runs, so tasks that came with the office or
        // with adding Adams are removed as well.
        tables::Cursor tasks = office.database.open(notes::table);
        for (tables::Cursor& task : tasks)
            task.remove();
        EXPECT_TRUE(tasks.commit());
    }

    RecordNumber add_task(const QString& owner, QDate due, const QString& line,
                          std::initializer_list<FieldValue> more = {}) {
        tables::Cursor task = office.database.open(notes::table);
        task.append();
        set_fields(
            task,
            {{notes::client_id, owner}, {notes::notedate, due}, {notes::line, line}, {notes::person, "OM"}});
        // Set after the defaults, so a test can replace any of them, such as the person "OM".
        set_fields(task, more);
        EXPECT_TRUE(task.commit());
        return task.record_number();
    }

    /// "03/10 Call", in stored order.
    QStringList stored_tasks() {
        QStringList tasks;
        for (const Row& task : office.rows(notes::table))
            tasks << task[notes::notedate].toString("MM/dd ") + task[notes::line];
        return tasks;
    }

    // Needs at least one finished print job, as it takes the last of the list.
    static std::string last_printed(const Driver& user) {
        return pdf_text(user.printer.jobs().at(user.printer.jobs().size() - 1).file);
    }

    Office office;
    // Uses `office` in its initialiser and so has to stay declared after it.
    const QString adams = office.add_client("Adams", "Ann", {{auto_::accdate, QDate(2010, 1, 6)}});
};

} // namespace ksw::testing
