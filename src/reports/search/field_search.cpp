// Building the unlimited search's condition.
#include "reports/search/field_search.h"

#include "platform/fields/display.h"

namespace ksw::reports {

// Turns a field and a typed value into a row filter and a readable description of it, choosing the
// kind of comparison by the field's type.
std::optional<FieldSearch> field_search(const Field& field, const QString& typed) {
    const QString name = field.qualified_name().toUpper();
    if (field.type == FieldType::text)
        return FieldSearch{begins_with({field.table, field.stored, field.width}, typed),
                           name + " begins with \"" + comparable(typed) + '"'};
    if (field.type != FieldType::date)
        return std::nullopt;
    // Blanks are dropped first, so "3/ 4/2024" is read as 3/4/2024. Unreadable text gives a null
    // date, and the range from null to null passes only rows whose date is empty.
    const QDate day = QDate::fromString(QString(typed).remove(' '), "M/d/yyyy");
    return FieldSearch{date_within({field.table, field.stored}, {day, day}),
                       name + " = " + (day.isValid() ? date_text(day) : "(no date)")};
}

} // namespace ksw::reports
