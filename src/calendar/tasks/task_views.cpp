// Key ranges and conditions over the tasks.
#include "calendar/tasks/task_views.h"

#include "data/schema/notes.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"

namespace ksw {

// An invalid `from` gives an empty lower key, which sorts before every other key, so a range
// without a start also reaches tasks without a date.
tables::KeyRange DateRange::keys() const {
    return {from.isValid() ? date_key(from).toStdString() : "", date_key(to).toStdString()};
}

QString DateRange::legend() const {
    return "Date Range : " + date_or_slashes(from) + "..." + date_or_slashes(to);
}

tables::View tasks_of_client(const QString& client_id) {
    return {.order = "client_id", .range = whole_range(notes::client_id, client_id)};
}

tables::View tasks_due(const DateRange& days, const std::optional<QString>& client_id) {
    tables::View view{.order = "notedate", .range = days.keys()};
    // The filter keeps its own copy of the key, because the view outlives this call.
    if (client_id)
        view.filter = [client_id](const Row& task) { return task[notes::client_id] == *client_id; };
    return view;
}

QString task_order_key(const Row& task) {
    // Within one date, "0930" sorts before "1330".
    return date_key(task[notes::notedate]) + task[notes::extra1];
}

bool is_task_for(const Row& task, const QString& initials) {
    // Both sides are trimmed and raised, so "jd " matches " JDoe".
    return upper(task[notes::person].trimmed()).startsWith(upper(initials.trimmed()));
}

} // namespace ksw
