// A real, empty folder that is removed afterwards, for code that has no Qt.
#pragma once

#include <filesystem>
#include <random>

namespace ksw::testing {

struct TemporaryFolder {
    TemporaryFolder() {
        do
            path = std::filesystem::temp_directory_path() /
                   ("kestrowe-" + std::to_string(std::random_device()()));
        while (!std::filesystem::create_directory(path));
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

} // namespace ksw::testing
