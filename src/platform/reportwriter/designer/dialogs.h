// The designer's questions. Each starts from a value and gives the changed one, or nothing when cancelled.
#pragma once

#include "platform/forms/ui.h"
#include "platform/reportwriter/compose/context.h"
#include "platform/reportwriter/designer/formats.h"

namespace ksw::reportwriter {

std::optional<PageSetup> ask_page_setup(forms::Ui& ui, PageSetup page);
/// Indents, spacing, lines and flow.
std::optional<Format> ask_paragraph(forms::Ui& ui, Format format);
/// Columns by rows.
std::optional<QSize> ask_table_size(forms::Ui& ui);
std::optional<Column> ask_column_width(forms::Ui& ui, Column column);
std::optional<PlacedPicture> ask_picture(forms::Ui& ui, const Context& context, PlacedPicture picture);
/// The condition, list or group value of a marker that has one.
std::optional<Marker> ask_marker(forms::Ui& ui, const Context& context, Marker marker);

/// The searchable list of fields, variables and functions. Gives the text of an expression.
std::optional<QString> pick_expression(forms::Ui& ui, const Context& context);

} // namespace ksw::reportwriter
