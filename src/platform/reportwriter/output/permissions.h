// What the reader of a protected PDF may do with it.
#pragma once

namespace ksw::reportwriter {

struct Permissions {
    bool print = true;
    bool modify = false;
    bool copy = true;
    bool annotate = false;

    static constexpr Permissions none() { return {false, false, false, false}; }
};

} // namespace ksw::reportwriter
