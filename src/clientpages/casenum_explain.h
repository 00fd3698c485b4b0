// The window that explains how cases are numbered.
#pragma once

#include "platform/forms/ui.h"

namespace ksw {

void v_casenum_explain(forms::Ui& ui);

} // namespace ksw
