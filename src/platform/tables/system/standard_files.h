// The part of a file system that the standard library provides on every platform.
#pragma once

#include "platform/tables/file_system.h"

namespace ksw::tables {

/// Throws "Cannot <action> <file>: <reason>."
[[noreturn]] void fail_to(std::string_view action, const std::filesystem::path& file, std::error_code reason);

class StandardFiles : public FileSystem {
public:
    bool exists(const std::filesystem::path& path) override;
    bool is_link(const std::filesystem::path& path) override;
    std::vector<std::filesystem::path> list(const std::filesystem::path& folder) override;
    void remove(const std::filesystem::path& file) override;
    void create_folder(const std::filesystem::path& folder) override;
};

} // namespace ksw::tables
