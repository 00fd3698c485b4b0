// A folder outside the data folder, filled with files of its own, whose every entry is taken down (kind,
// mode, size and bytes) so that a test can show that nothing done in the data folder reached it.
#pragma once

#include "support/disk/temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace ksw::testing {

class OutsideFolder {
public:
    /// `secret.txt` (mode 600), `victim.bin`, and `docs/` with a page and a sub-folder that holds another.
    OutsideFolder() {
        namespace fs = std::filesystem;
        fs::create_directories(path() / "docs" / "inner");
        put(path() / "secret.txt", "the planter's secret\n");
        fs::permissions(path() / "secret.txt", fs::perms::owner_read | fs::perms::owner_write);
        put(path() / "victim.bin", std::string(300, 'v'));
        put(path() / "docs" / "page.jpg", "not really a picture");
        put(path() / "docs" / "inner" / "deeper.txt", "below");
    }

    const std::filesystem::path& path() const { return folder_.path; }

    /// For each entry below the folder, links not followed: its kind, mode, size and bytes.
    std::map<std::string, std::string> fingerprints() const {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(path())) {
            const fs::file_status status = entry.symlink_status();
            std::string print = std::to_string(static_cast<int>(status.type())) + ' ' +
                                std::to_string(static_cast<unsigned>(status.permissions()));
            if (fs::is_regular_file(status)) {
                std::ostringstream bytes;
                bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
                print += ' ' + std::to_string(fs::file_size(entry.path())) + ' ' + bytes.str();
            }
            found[fs::relative(entry.path(), path()).generic_string()] = print;
        }
        return found;
    }

private:
    static void put(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    TemporaryFolder folder_;
};

} // namespace ksw::testing
