// Folder operations through <filesystem>, with its failures turned into the engine's.
#include "platform/tables/system/standard_files.h"

#include "platform/tables/format/file_access.h"

namespace ksw::tables {

namespace fs = std::filesystem;

void fail_to(std::string_view action, const fs::path& file, std::error_code reason) {
    throw FileFault(utf8(file), reason,
                    "Cannot " + std::string(action) + " " + utf8(file) + ": " + reason.message() + ".");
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

} // namespace ksw::tables
