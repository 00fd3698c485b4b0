// Laying a day out by half hours.
#include "calendar/tasks/day_schedule.h"

#include "calendar/tasks/task_times.h"
#include "calendar/tasks/task_views.h"
#include "data/client.h"
#include "data/schema/auto.h"
#include "data/schema/notes.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"

#include <algorithm>

namespace ksw {
namespace {

constexpr auto early_start = "06:30am";
constexpr auto last_hour = "11:00pm";

struct Slot {
    QString label;
    bool taken = false;
    QStringList entries{};
};

std::vector<Slot> half_hours(bool starts_early) {
    std::vector<Slot> rows;
    if (starts_early)
        rows.push_back({early_start});
    for (int hour = 7; hour <= 23; ++hour) {
        rows.push_back({"-------"});
        for (const int minute : {0, 30})
            rows.push_back({time_text(QTime(hour, minute))});
    }
    return rows;
}

QString entry(const Row& task, ClientLookup* clients) {
    QString text = padded(task[notes::line], notes::line.width) + "  >" + task[notes::person];
    if (const Row* client = clients ? clients->client_of(task) : nullptr)
        text += "\n        |      |             - " + full_name(*client) + "    " +
                padded((*client)[auto_::casenum], auto_::casenum.width);
    return text;
}

/// Also those that the half hours have no row for, such as one typed as "09:15am": a schedule that left
/// them out would show the day as free.
QString untimed_tasks(const std::vector<Record>& day, const QString& person, ClientLookup* clients) {
    QString text;
    bool any = false;
    for (const Row& task : day) {
        const QString begin = task[notes::begin];
        if (!Military_Time(begin).isEmpty() || task[notes::line].isEmpty())
            continue;
        any = true;
        if (person == everyone || is_task_for(task, person))
            text += (begin.isEmpty() ? QString("Time N/A") : padded(begin, 8)) + "|      | " +
                    entry(task, clients) + '\n';
    }
    return any ? text + QString(73, '=') + '\n' : text;
}

/// Stricter than for a task without a time: the initials are taken with their blanks, so "AB" does not stand
/// for "ABC" here. A longer name typed by hand still counts for the initials that it begins with.
bool is_appointment_of(const Row& task, const QString& person) {
    return person == everyone || padded(upper(task[notes::person]), notes::person.width)
                                     .startsWith(padded(person, width::initials));
}

void place(const Row& task, std::vector<Slot>& rows, ClientLookup* clients) {
    const auto row_of = [&rows](std::vector<Slot>::iterator from, const QString& label) {
        return std::find_if(from, rows.end(), [&label](const Slot& row) { return row.label == label; });
    };
    const auto first = row_of(rows.begin(), task[notes::begin]);
    first->entries << entry(task, clients);
    auto last = task[notes::end].isEmpty() ? first : row_of(first, task[notes::end]);
    if (last == rows.end())
        last = std::max(first, row_of(rows.begin(), last_hour));
    std::for_each(first, last + 1, [](Slot& row) { row.taken = true; });
}

} // namespace

QString day_schedule(const std::vector<Record>& day, const QString& person, ClientLookup* clients) {
    const auto listed = [&person](const Row& task) {
        return !task[notes::line].isEmpty() && !Military_Time(task[notes::begin]).isEmpty() &&
               is_appointment_of(task, person);
    };
    std::vector<Slot> rows = half_hours(std::any_of(day.begin(), day.end(), [&](const Row& task) {
        return task[notes::begin] == early_start && listed(task);
    }));
    for (const Row& task : day)
        if (listed(task))
            place(task, rows, clients);

    QString text = untimed_tasks(day, person, clients);
    for (const Slot& row : rows)
        text += row.label + " | " + (row.taken ? "xxxx" : "    ") + " | " +
                without_trailing_blanks(row.entries.join("\n        | oooo | ")) + "\r\n";
    return text;
}

} // namespace ksw
