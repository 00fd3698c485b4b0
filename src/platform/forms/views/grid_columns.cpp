// The kinds of column that a grid is declared with.
#include "platform/fields/display.h"
#include "platform/forms/grid.h"

namespace ksw::forms {

// Describes a grid's columns, each kind built on a plainer one: an edited flag starts as a check
// column, and that as a plain column. Without a given width the field decides: a text of 60 gets
// 40 characters, a memo 30. The field is captured as a copy, so the column does not depend on the
// caller's.
GridColumn column(QString caption, const Field& field, int characters) {
    const int natural = field.type == FieldType::date   ? 10
                        : field.type == FieldType::memo ? 30
                                                        : std::min(field.width, 40);
    return {std::move(caption), characters > 0 ? characters : natural,
            [field](const Row& row) { return display_text(row, field); },
            field.type == FieldType::number ? Qt::AlignRight : Qt::AlignLeft};
}

GridColumn column(QString caption, int characters, std::function<QString(const Row&)> text) {
    return {std::move(caption), characters, std::move(text)};
}

GridColumn check_column(QString caption, const Flag& field) {
    GridColumn result = column(std::move(caption), field, 3);
    result.check_box = true;
    return result;
}

GridColumn edited_column(QString caption, const Text& field, QString mask) {
    GridColumn result = column(std::move(caption), field);
    result.edited = field;
    result.mask = std::move(mask);
    return result;
}

GridColumn edited_column(QString caption, const Flag& field) {
    GridColumn result = check_column(std::move(caption), field);
    // check_box stays set, so CellEditors builds no box and flips the flag instead.
    result.edited = field;
    return result;
}

} // namespace ksw::forms
