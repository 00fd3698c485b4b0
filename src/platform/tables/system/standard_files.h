// The part of a file system that the standard library provides on every platform.
#pragma once

#include "platform/tables/file_system.h"
#include "platform/tables/outcome.h"

namespace ksw::tables {

/// Throws "Cannot <action> <file>: <reason>."
[[noreturn]] void fail_to(std::string_view action, const std::filesystem::path& file, std::error_code reason);

/// Throws "Cannot replace <to> with <from>: <reason>.", and for a file that is open where the system refuses
/// that, names the programs that may hold it.
[[noreturn]] void fail_to_replace(const std::filesystem::path& from, const std::filesystem::path& to,
                                  std::error_code reason);

/// For a name that leads to a named pipe, a socket, a device or a folder where a file should be: such a file
/// is no table's, and only holds up whoever opens it. The reason is that of a read from a pipe.
FileFault not_a_file(const std::filesystem::path& file, std::string_view kind);

class StandardFiles : public FileSystem {
public:
    bool exists(const std::filesystem::path& path) override;
    bool is_link(const std::filesystem::path& path) override;
    std::filesystem::path real_path(const std::filesystem::path& path) override;
    std::vector<std::filesystem::path> list(const std::filesystem::path& folder) override;
    void remove(const std::filesystem::path& file) override;
    void create_folder(const std::filesystem::path& folder) override;
    std::string mount_table() override;
};

} // namespace ksw::tables
