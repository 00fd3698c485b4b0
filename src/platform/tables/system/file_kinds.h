// What stands in a regular file's place, in the words of a message, for the file systems that know
// POSIX's kinds of file.
#pragma once

#include <string_view>
#include <sys/stat.h>

namespace ksw::tables {

inline std::string_view kind_of(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISDIR(mode))
        return "a folder";
    return S_ISCHR(mode) || S_ISBLK(mode) ? "a device" : "of a kind that holds no data";
}

} // namespace ksw::tables
