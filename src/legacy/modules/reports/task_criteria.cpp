// Turning the criteria into a view of `notes`.
#include "legacy/modules/reports/task_criteria.h"

#include "data/schema/notes.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "reports/search/matching.h"

#include <algorithm>

namespace ksw {
namespace {

/// The lines are joined at their full widths, so a word may run on from a full line into the next.
QString whole_text(const Row& task) {
    QString text = padded(task[notes::line], notes::line.width);
    for (const Text& line : notes::com)
        text += padded(task[line], line.width);
    return upper(text);
}

} // namespace

tables::View OlderTaskCriteria::view() const {
    std::vector<tables::Filter> tests;
    if (!crit_person.trimmed().isEmpty())
        tests.push_back(reports::is_one_of(notes::person, {crit_person}));
    if (!crit_doneyet.trimmed().isEmpty())
        tests.emplace_back(
            [done = crit_doneyet == "Y"](const Row& task) { return task[notes::doneyet] == done; });
    if (!crit_combo.isEmpty())
        tests.emplace_back(
            [id = client_id, by_name = reports::is_one_of(notes::cal_combo, {crit_combo})](const Row& task) {
                return is_blank(task, notes::client_id) ? by_name(task) : task[notes::client_id] == id;
            });
    if (const QString word = comparable(crit_word); !word.isEmpty())
        tests.emplace_back([word](const Row& task) { return whole_text(task).contains(word); });

    tables::View view = days.from.isValid() && days.to.isValid() ? tasks_due(days) : tables::View{"notedate"};
    view.filter = [tests](const Row& task) {
        return std::all_of(tests.begin(), tests.end(), [&task](const auto& passes) { return passes(task); });
    };
    return view;
}

} // namespace ksw
