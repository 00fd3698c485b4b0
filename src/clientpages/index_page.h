// The one-page index of the current case.
#pragma once

#include "shell/printing/printing.h"

namespace ksw {

/// With its five passenger texts empty.
Report index_page();
/// Describes the first five rows of `pass`; a row without a last name leaves its place empty.
Report index_page_with_passengers(App& app);

} // namespace ksw
