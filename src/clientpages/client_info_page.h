// The sixteen tabs of a personal-injury case.
#pragma once

#include "clientpages/case_page.h"

namespace ksw {

/// Its boxes take their rows and their edit policy from the form. While a client is being added, only the
/// personal tab can be chosen and its "Required" marks show.
forms::Page client_info_page(CasePage& page);

} // namespace ksw
