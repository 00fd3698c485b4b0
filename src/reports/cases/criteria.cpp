// Turning typed criteria into conditions and a legend, and selecting by them.
#include "reports/cases/criteria.h"

#include "data/client.h"
#include "data/schema/auto.h"
#include "data/schema/auto2.h"
#include "data/schema/defends.h"
#include "platform/fields/display.h"

#include <map>

namespace ksw::reports {
namespace {

QString quoted(const QString& typed) {
    return '"' + comparable(typed) + '"';
}

// Both ends are written even when one is blank. The name "Last Name" with the quoted ends "A" and
// "C" gives: Last Name >= "A" and Last Name <= "C".
QString range_legend(const QString& name, const QString& from, const QString& to) {
    return name + " >= " + from + " and " + name + " <= " + to;
}

// Spaces alone count as blank, so a box that was merely spaced through does not narrow the report.
bool is_filled(const QString& typed) {
    return !typed.trimmed().isEmpty();
}

// OPEN stands for a group: it accepts each status in `open_group`, while another status accepts
// just itself. The group's legend is fixed text, so a change to `open_group` needs the same change
// there.
CaseCondition status_condition(const QString& status) {
    if (comparable(status) != "OPEN")
        return {auto_::table, is_one_of(auto_::status, {status}), "Case Status = " + quoted(status)};
    QStringList statuses;
    for (const QStringView each : open_group)
        statuses << each.toString();
    return {auto_::table, is_one_of(auto_::status, statuses),
            "Case Status = OPEN,LITIGATE,DEMAND OR NEGOTIATE"};
}

} // namespace

// Each condition carries the table whose row it tests, the test and its words for the legend. The
// order of the calls below is the order of the legend; it does not affect which cases are
// selected.
CaseConditions conditions_of(const CaseCriteria& criteria) {
    CaseConditions conditions;
    // One valid end is enough to add the condition; the legend then shows the missing end through
    // `date_or_slashes`.
    const auto add_dates = [&](const QString& name, const Date& field, Range<QDate> range) {
        if (range.from.isValid() || range.to.isValid())
            conditions.push_back(
                {field.table, date_within(field, range),
                 range_legend(name, date_or_slashes(range.from), date_or_slashes(range.to))});
    };
    // Trimming decides just whether the box was filled in; the test and the legend get the text as
    // it was passed.
    const auto add_text = [&](const QString& words, const Text& field, auto test, const QString& typed) {
        if (is_filled(typed))
            conditions.push_back({field.table, test(field, typed), words + quoted(typed)});
    };

    add_dates("Statute", auto_::statute, criteria.statute);
    add_dates("Interview Date", auto_::dateofinte, criteria.interview);
    add_dates("Accident Date", auto_::accdate, criteria.accident);
    add_dates("Case Mgr Assigned Date", auto2::user3_7, criteria.manager_assigned);
    add_dates("Negotiator Assigned Date", auto2::user4_8, criteria.negotiator_assigned);
    // Not `auto.settledate`, although no current screen fills this field.
    add_dates("Settled Date", auto2::setlckdate, criteria.settled);
    if (const auto& names = criteria.last_name; is_filled(names.from) || is_filled(names.to))
        conditions.push_back({auto_::table, text_within(auto_::clilname, names),
                              range_legend("Last Name", quoted(names.from), quoted(names.to))});
    add_text("Case Manager contains ", auto2::user3_5, contains, criteria.case_manager);
    add_text("Negotiator contains ", auto2::user3_8, contains, criteria.negotiator);
    add_text("Attorney contains ", auto2::attorney, contains, criteria.attorney);
    // The screen promises an exact match, but box 12 has always taken in 12A.
    add_text("Storage Box = ", auto2::storagebox, begins_with, criteria.storage_box);
    // Trimmed here because `add_text` does not do it: " SMITH " is searched for as "SMITH".
    add_text("Def Adjuster contains ", defends::insadjust1, contains, criteria.adjuster.trimmed());
    if (is_filled(criteria.status))
        conditions.push_back(status_condition(criteria.status));
    return conditions;
}

// Conditions are joined as they are applied, all of them together; an empty list gives an empty
// legend.
QString legend_of(const CaseConditions& conditions) {
    QStringList pieces;
    for (const CaseCondition& condition : conditions)
        pieces << condition.legend;
    return pieces.join(" and ");
}

std::optional<std::vector<RecordNumber>> select_cases(const SharedTables& shared, std::string_view order,
                                                      const CaseConditions& conditions,
                                                      const KeepGoing& keep_going) {
    // By name `auto` comes first, so the other rows are fetched only for clients who are still in question.
    std::map<std::string_view, std::vector<tables::Filter>> by_table;
    for (const CaseCondition& condition : conditions)
        by_table[condition.table].push_back(condition.passes);

    // A condition on a further table needs that table added to this list, or `linked.at` throws in
    // `row_of`. The order "id" is what lets `row_of` seek by the client's id.
    std::map<std::string_view, tables::Cursor> linked;
    for (const std::string_view table : {auto2::table, defends::table})
        linked.emplace(table, shared.open(table, "id"));
    // The result refers to the client's own row or to a shared cursor that the next call for that
    // table moves, so it must be used before then. A linked table offers one row per client, the
    // one where the seek lands.
    const auto row_of = [&linked](const Row& client, std::string_view table) -> const Row& {
        if (table == auto_::table)
            return client;
        tables::Cursor& rows = linked.at(table);
        // A blank key would find the rows that have been detached from their clients.
        if (const QString id = client[auto_::client_id]; id.isEmpty())
            rows.go_past_last();
        else
            rows.seek(whole_key(auto_::client_id, id));
        return rows;
    };
    // A client must pass every test, and the first table that fails ends the check: one refused on
    // its `auto` status costs no seek in the other tables. Without conditions the loop is empty
    // and each client passes.
    const auto meets_all = [&](const Row& client) {
        for (const auto& [table, tests] : by_table) {
            const Row& row = row_of(client, table);
            if (!std::all_of(tests.begin(), tests.end(), [&row](const auto& passes) { return passes(row); }))
                return false;
        }
        return true;
    };

    // A clone, so that setting the order and walking the table leave the shared cursor on its
    // current client.
    tables::Cursor clients = shared.auto_.clone();
    clients.set_order(order);
    return select_rows(clients, meets_all, keep_going);
}

} // namespace ksw::reports
