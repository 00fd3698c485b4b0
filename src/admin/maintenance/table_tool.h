// The technician's way into any table, of which the current and the older screen are two declarations.
#pragma once

#include "platform/forms/item.h"
#include "shell/app.h"

namespace ksw {

struct TableToolVariant {
    QString name;
    bool offers_pre_check = false;
    forms::Condition wants_structure_change;
    forms::Action closing_notice;
};

/// Asks for today's access code. Ends the run once a table has been picked.
void run_table_tool(App& app, const TableToolVariant& variant);

/// A list of the rows beside every field of the current one, each stored when its box is left.
void browse_table(App& app, tables::Cursor& table);
/// Lets the user add, remove and change fields, and returns the result once it is confirmed.
std::optional<tables::Structure> edit_structure(App& app, const QString& table,
                                                const tables::Structure& structure);

} // namespace ksw
