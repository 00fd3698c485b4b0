// Folder operations through <filesystem>, with its failures turned into the engine's.
#include "platform/tables/system/standard_files.h"

#include "platform/tables/format/file_access.h"

#include <fstream>
#include <iterator>

namespace ksw::tables {

namespace fs = std::filesystem;

void fail_to(std::string_view action, const fs::path& file, std::error_code reason) {
    throw FileFault(utf8(file), reason,
                    "Cannot " + std::string(action) + " " + utf8(file) + ": " + reason.message() + ".");
}

void fail_to_replace(const fs::path& from, const fs::path& to, std::error_code reason) {
    // Windows, and the SMB servers that keep its rules, refuse to rename a file that is open (as a sharing
    // violation, 32, or a lock violation, 33); a POSIX client of such a server says that it is busy.
#ifdef _WIN32
    const bool held_open = reason.value() == 32 || reason.value() == 33;
#else
    const bool held_open =
        reason == std::errc::device_or_resource_busy || reason == std::errc::text_file_busy;
#endif
    throw FileFault(utf8(to), reason,
                    "Cannot replace " + utf8(to) + " with " + utf8(from) + ": " + reason.message() + "." +
                        (held_open
                             ? " Another program may hold one of them open, such as a desk of Kestrowe, an "
                               "antivirus program or a backup or sync tool; close that program, and try "
                               "again."
                             : ""));
}

FileFault not_a_file(const fs::path& file, std::string_view kind) {
    return {
        utf8(file), std::make_error_code(std::errc::invalid_seek),
        utf8(file) + " is not a regular file (" + std::string(kind) +
            "), so Kestrowe cannot use it; remove it, and put back the file of that name from the backup."};
}

void require_regular_file(const fs::path& file) {
    std::error_code failure;
    const fs::file_type type = fs::status(file, failure).type();
    switch (type) {
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return;
    case fs::file_type::fifo:
        throw not_a_file(file, "a named pipe");
    case fs::file_type::socket:
        throw not_a_file(file, "a socket");
    case fs::file_type::directory:
        throw not_a_file(file, "a folder");
    case fs::file_type::block:
    case fs::file_type::character:
        throw not_a_file(file, "a device");
    default:
        if (failure)
            fail_to("look at", file, failure);
        throw not_a_file(file, "of a kind that holds no data");
    }
}

bool FileSystem::is_folder(const fs::path& path) {
    std::error_code failure;
    const fs::file_status status = fs::status(path, failure);
    if (failure && failure != std::errc::no_such_file_or_directory && failure != std::errc::not_a_directory)
        fail_to("look at", path, failure);
    return fs::is_directory(status);
}

bool StandardFiles::exists(const fs::path& path) {
    std::error_code failure;
    const bool found = fs::exists(path, failure);
    if (failure)
        fail_to("look for", path, failure);
    return found;
}

bool StandardFiles::is_link(const fs::path& path) {
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(path, failure);
    if (failure && failure != std::errc::no_such_file_or_directory)
        fail_to("look for", path, failure);
    return fs::is_symlink(status);
}

fs::path StandardFiles::real_path(const fs::path& path) {
    std::error_code failure;
    fs::path real = fs::canonical(path, failure);
    if (!failure)
        return real;
    if (failure != std::errc::no_such_file_or_directory && failure != std::errc::not_a_directory)
        fail_to("look at", path, failure);
    // A link may lead to a place that does not exist yet, where a write through it would make the file.
    fs::path place = fs::absolute(path, failure);
    for (int hops = 0; is_link(place); ++hops) {
        if (hops == 40)
            fail_to("look at", path, std::make_error_code(std::errc::too_many_symbolic_link_levels));
        const fs::path target = fs::read_symlink(place, failure);
        if (failure)
            fail_to("look at", place, failure);
        place = target.is_absolute() ? target : place.parent_path() / target;
    }
    place = place.lexically_normal();
    if (!place.has_relative_path() || place.parent_path() == place)
        return place;
    if (place.filename().empty())
        place = place.parent_path();
    return real_path(place.parent_path()) / place.filename();
}

std::vector<fs::path> StandardFiles::list(const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure))
        names.push_back(entry->path().filename());
    if (failure && failure != std::errc::no_such_file_or_directory && failure != std::errc::not_a_directory)
        fail_to("list", folder, failure);
    return names;
}

void StandardFiles::remove(const fs::path& file) {
    std::error_code failure;
    fs::remove(file, failure);
    if (failure)
        fail_to("remove", file, failure);
}

void StandardFiles::create_folder(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure)
        fail_to("create", folder, failure);
}

std::string StandardFiles::mount_table() {
#ifdef _WIN32
    // A Windows share's client passes its locks to the server, and Windows keeps no such table.
    return {};
#else
    // A system without the first, such as an older kernel or a bare root, may still have the second.
    for (const char* table : {"/proc/self/mountinfo", "/proc/mounts"}) {
        std::ifstream in(table);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!text.empty())
            return text;
    }
    return {};
#endif
}

} // namespace ksw::tables
