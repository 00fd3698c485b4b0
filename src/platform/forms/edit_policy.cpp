// The ready-made row sources and policies.
#include "platform/forms/edit_policy.h"

#include "platform/forms/messages.h"
#include "platform/tables/cursor.h"

namespace ksw::forms {

RowSource rows_of(Row& row) {
    return [&row](const Field&) { return &row; };
}

EditPolicy at_once(Ui& ui) {
    return {.after_edit = [&ui](Row& row, const Field& field) {
        auto& cursor = dynamic_cast<tables::Cursor&>(row);
        const tables::Value typed = cursor.value(field.stored_name());
        const tables::Outcome outcome = cursor.write_value(field.stored_name(), typed);
        if (!outcome && cursor.has_row())
            cursor.set_value(field.stored_name(), typed);
        return done(ui, outcome);
    }};
}

} // namespace ksw::forms
