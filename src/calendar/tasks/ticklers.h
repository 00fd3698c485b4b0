// Tickler rules, which turn one date of a case into as many as five tasks.
#pragma once

#include "calendar/tasks/new_tasks.h"

namespace ksw {

/// A case as the ticklers see it: its `auto` row and its `auto2` row.
struct CaseRows {
    const Row& client;
    const Row& continuation;
};

/// The case date that the rule counts from. Empty too when the rule names no date field of a case.
QDate trigger_date(const Row& rule, const CaseRows& rows);

/// A task for each usable slot of the rule, weekends included. None at all when the first slot is not usable,
/// or the rule names no date of a case.
std::vector<NewTask> tickler_tasks(const Row& rule, QDate base, QDate today);

/// The tickler trigger, for one watched date: when `rows` hold another date in that field than `before`,
/// every rule on the field appends its tasks to `tasks`, moved off the weekend. They are pending: Save
/// commits them with the client, so that no date is ever stored without its tasks.
void auto_trig_from_mainscr(tables::Cursor& tasks, const CaseRows& rows, const Date& watched, QDate before,
                            const TaskAuthor& author);

} // namespace ksw
