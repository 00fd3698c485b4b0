// The two sets of outer pages. The kind of case decides which one shows.
#pragma once

#include "mainscreen/main_frame.h"

namespace ksw {

forms::Item page_sets(MainFrame& frame);

} // namespace ksw
