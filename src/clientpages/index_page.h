// The one-page index of the current case.
#pragma once

#include "shell/printing/printing.h"

namespace ksw {

/// A layout that describes five rows of `pass`, from the current one on. A row without a last name leaves its
/// place empty.
Report with_passengers(const QString& layout, tables::Cursor people);
/// With its five passenger texts empty.
Report index_page();
/// Over the people of the case as the pages show them.
Report index_page_with_passengers(App& app);

} // namespace ksw
