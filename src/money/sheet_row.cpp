// Filling and storing the disbursement sheet.
#include "money/sheet_row.h"

#include "data/schema/auto.h"
#include "data/schema/expenses.h"
#include "data/schema/final.h"
#include "data/settlement.h"
#include "platform/fields/display.h"
#include "platform/tables/database.h"

namespace ksw {

// Creates, changes and stores the client's sheet row, and makes the texts that go with it. Both
// storing functions take the write lock before they read, so no other user can write between
// reading and commit.
tables::Outcome open_sheet(tables::Cursor& sheet, const QString& client_id, const SheetChange& change) {
    const auto writing = sheet.database().lock_for_writing();
    if (!sheet.seek(whole_key(final_::client_id, client_id))) {
        sheet.append();
        sheet.set(final_::client_id, client_id);
        sheet.set(final_::howcalc, fee_on_gross);
    }
    change(sheet);
    return sheet.commit();
}

tables::Outcome store_sheet(tables::Cursor& sheet, const SheetChange& change) {
    const auto writing = sheet.database().lock_for_writing();
    // The clone takes the merged result, so the pending changes in the sheet survive a refusal.
    tables::Cursor stored = sheet.clone();
    if (!stored.refresh())
        return {tables::Refusal::changed_by_another, sheet.table_name()};
    // Copies only the fields changed here; a colleague's entries in other fields remain.
    for (const std::string& field : sheet.changed_fields())
        stored.set_value(field, sheet.value(field));
    // Must follow the copying, so that it works on the merged values.
    change(stored);
    const tables::Outcome outcome = stored.commit();
    if (outcome) {
        // The pending changes are stored by now; they are dropped before the row is read again.
        sheet.revert();
        sheet.refresh();
    }
    return outcome;
}

QString costs_list(const Row& expenses) {
    QString list;
    for (int line = 1; line <= expenses::exp_desc.size(); ++line) {
        const Text& description = expenses::exp_desc[line];
        // An amount of six characters gets four blanks in front, which lines up the right edges.
        list += '\r' + padded(expenses[description], description.width) +
                amount_text(expenses[expenses::exp_amt[line]]).rightJustified(10);
    }
    return list;
}

QString name_on_sheet(const Row& client) {
    return client[auto_::clifname] + ' ' + client[auto_::climname] + ' ' + client[auto_::clilname];
}

} // namespace ksw
