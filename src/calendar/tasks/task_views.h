// Finding tasks through the tags of `notes`, so that the cost follows the tasks found and not the table.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

namespace ksw {

/// Both ends are included, and an empty date is earlier than every other.
struct DateRange {
    QDate from, to;

    bool contains(QDate day) const { return from <= day && day <= to; }
    /// For a tag that begins with the date.
    tables::KeyRange keys() const;
    /// "Date Range : 03/01/2010...03/08/2010"
    QString legend() const;
};

/// One client's tasks, in the order in which they were stored.
tables::View tasks_of_client(const QString& client_id);
/// By date and begin time. Without a key, the whole office's.
tables::View tasks_due(const DateRange& days, const std::optional<QString>& client_id = {});
/// Sorts as the `notedate` tag does.
QString task_order_key(const Row& task);

/// Whether the person responsible begins with these initials, whatever the case. No initials match everyone.
bool is_task_for(const Row& task, const QString& initials);

} // namespace ksw
