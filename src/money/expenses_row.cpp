// Starting and storing a client's expenses.
#include "money/expenses_row.h"

#include "data/new_rows.h"
#include "data/schema/expenses.h"
#include "data/standard_values.h"
#include "platform/fields/display.h"
#include "platform/tables/database.h"

namespace ksw {
namespace {

// Finds a client's expenses row or prepares a new one, and later stores it. A new row is only
// pending on the cursor until store_expenses commits it, so another user may create one in
// between. That is why the search is repeated at storing time.
bool find(tables::Cursor& expenses, const QString& client_id) {
    return expenses.lookup("client_id", whole_key(expenses::client_id, client_id));
}

} // namespace

void find_or_start_expenses(tables::Cursor& expenses, const QString& client_id) {
    if (find(expenses, client_id))
        return;
    expenses.append();
    expenses.set(expenses::client_id, client_id);
    set_fields(expenses, expenses::exp_desc, default_expense_descriptions());
    for (const Amount& amount : expenses::exp_amt)
        expenses.set(amount, 0);
    expenses.set(expenses::alltotexp, 0);
}

bool is_untouched_expenses_row(const tables::Cursor& expenses) {
    const QStringList usual = default_expense_descriptions();
    for (int line = 1; line <= expenses::exp_desc.size(); ++line) {
        if (expenses[expenses::exp_desc[line]] != usual[line - 1] ||
            expenses[expenses::exp_date[line]].isValid() || !expenses[expenses::exp_amt[line]].is_zero())
            return false;
    }
    return expenses.on_new_row();
}

tables::Outcome store_expenses(tables::Cursor& expenses) {
    // Taken before the search, so that no other row can slip in between search and commit.
    const auto writing = expenses.database().lock_for_writing();
    // The search runs on a clone, because moving the cursor itself would disturb its pending row.
    tables::Cursor stored = expenses.clone();
    if (expenses.on_new_row() && find(stored, expenses[expenses::client_id]))
        return {tables::Refusal::changed_by_another, expenses.table_name()};
    return expenses.commit_row();
}

} // namespace ksw
