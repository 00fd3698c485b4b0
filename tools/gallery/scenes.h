// The scenes of the gallery. Each file here names its own:
//
//     const Scene scene{"money", show_money_screens};
#pragma once

#include "gallery/gallery.h"

namespace ksw::gallery {

struct Scene {
    /// Adds itself to `all`, so it must be a constant at namespace scope.
    Scene(const char* folder, void (*play)(Gallery&));

    static const std::vector<const Scene*>& all();

    QString folder; ///< The part of src/ that it shows; several scenes may share one.
    void (*play)(Gallery&);
};

} // namespace ksw::gallery
