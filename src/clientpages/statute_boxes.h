// The statute as the pages show it: the stored date, or the interim one of the box last left.
#pragma once

#include "clientpages/case_page.h"
#include "platform/forms/boxes.h"

namespace ksw {

/// Each is explained at its function in statute.h.
enum class Interim { by_office_counts, by_accident, by_kind_of_claim, by_rejection };

forms::Box statute_box(CasePage& page);
/// Leaving the box shows that interim statute.
forms::Box showing_statute(CasePage& page, forms::Box box, Interim rule);

} // namespace ksw
