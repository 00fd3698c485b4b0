// The checklist of the items and exhibits received for a case.
#pragma once

#include "shell/app.h"

namespace ksw {

/// Modal, for the current client, who gets the standard list at the first visit.
void v_items_received(App& app);

} // namespace ksw
