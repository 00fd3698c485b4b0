// Applying tickler rules.
#include "calendar/tasks/ticklers.h"

#include "data/due_dates.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/catalog.h"
#include "data/schema/tickler.h"
#include "platform/tables/database.h"

namespace ksw {
namespace {

/// Nothing when the rule names no date field of a case.
std::optional<Field> trigger_field(const Row& rule) {
    // The rule names its field in text, so the name has to be resolved before the rule can be
    // compared or applied.
    const std::optional<Field> field = schema::find_field(rule[tickler::triggerdte]);
    const bool of_a_case = field && (field->table == auto_::table || field->table == auto2::table);
    return of_a_case && field->type == FieldType::date ? field : std::nullopt;
}

QDate case_date(const Field& field, const CaseRows& rows) {
    // Whatever is not a field of `auto` is read from the continuation row, so callers pass only
    // fields of these two tables.
    const Row& row = field.table == auto_::table ? rows.client : rows.continuation;
    return Date::decode(row.value(field.stored_name()));
}

bool is_usable(const Row& rule, int slot) {
    // Zero days mark a slot as unused even when it has a text. A negative count is usable and
    // gives a task before the base date.
    return rule[tickler::tremdate[slot]] != 0 && !rule[tickler::tact[slot]].isEmpty();
}

bool counts_from(const Row& rule, const Field& field) {
    // A rule without a usable trigger yields an empty optional, which equals no field.
    return trigger_field(rule) == field;
}

} // namespace

QDate trigger_date(const Row& rule, const CaseRows& rows) {
    const std::optional<Field> field = trigger_field(rule);
    return field ? case_date(*field, rows) : QDate();
}

std::vector<NewTask> tickler_tasks(const Row& rule, QDate base, QDate today) {
    if (!base.isValid() || !trigger_field(rule) || !is_usable(rule, 1))
        return {};
    // Done before the days are added, so that they count from the birthday in the current year and
    // not from the year of birth.
    if (counts_from(rule, auto_::dob))
        base = birthday_in(today.year(), base);
    std::vector<NewTask> tasks;
    // Slots count from 1. An unusable slot after the first is skipped and does not end the list.
    for (int slot = 1; slot <= tickler::tact.size(); ++slot)
        if (is_usable(rule, slot))
            tasks.push_back({base.addDays(rule[tickler::tremdate[slot]]), rule[tickler::tact[slot]]});
    return tasks;
}

void auto_trig_from_mainscr(tables::Cursor& tasks, const CaseRows& rows, const Date& watched, QDate before,
                            const TaskAuthor& author) {
    const QDate base = case_date(watched, rows);
    // A date that was cleared does get past this test, but its invalid base then yields no tasks.
    if (base == before)
        return;
    for (const Row& rule : tasks.database().open(tickler::table)) {
        if (!counts_from(rule, watched))
            continue;
        for (NewTask& task : tickler_tasks(rule, base, author.today)) {
            // Moved after the days were added, since `tickler_tasks` leaves weekends in.
            task.due = moved_off_weekend(task.due);
            append_task(tasks, task_owner(rows.client), task, author);
        }
    }
}

} // namespace ksw
