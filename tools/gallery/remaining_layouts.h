// No shipped layout stays out of the gallery.
#pragma once

#include "gallery/gallery.h"

namespace ksw::gallery {

/// Prints, over the sample case, each shipped layout that no scene has printed. One that needs rows or
/// variables of its own is a fault until a scene prints it.
void print_remaining_layouts(Gallery& gallery);

} // namespace ksw::gallery
