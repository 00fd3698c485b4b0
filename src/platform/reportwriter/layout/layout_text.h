// The text form of a layout, which docs/layouts.md describes.
#pragma once

#include "platform/reportwriter/layout/layout.h"

namespace ksw::reportwriter {

/// Throws `LayoutError`. Expressions and the order of markers are left to `find_faults`, so that the
/// designer can open a layout in order to mend them.
Layout parse_layout(const QString& name, const QByteArray& bytes);
/// Reads back as the same layout. Styles and comments are not kept.
QByteArray layout_text(const Layout& layout);

} // namespace ksw::reportwriter
