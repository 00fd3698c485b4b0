// The four pages on which the SR1 answers are typed.
#pragma once

#include "platform/forms/tabs.h"

namespace ksw::reports {

/// `ampm` is the list beside the accident's time, which works under another policy than the boxes.
std::vector<forms::Tab> sr1_pages(const forms::Item& ampm);

} // namespace ksw::reports
