// Troubles that the system itself makes, so that they reach every file and not only the tables.
#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>

namespace ksw::testing {

/// While it lives, this process can write no byte into any file.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::uint64_t limit_before_;
};

/// While it lives, nothing in the folder may be changed, not even by the superuser.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString path_;
};

/// While it lives, the file or folder has only these permissions, and they bind the superuser too.
/// `holds()` says whether they keep this process from listing the folder, or from writing the file: where
/// the file system ignores permissions, they do not, and Qt lets the superuser see into any folder.
class WithPermissions {
public:
    WithPermissions(QString path, std::filesystem::perms permissions);
    ~WithPermissions();
    WithPermissions(const WithPermissions&) = delete;
    WithPermissions& operator=(const WithPermissions&) = delete;

    bool holds() const;

private:
    QString path_;
    std::filesystem::perms before_;
};

} // namespace ksw::testing
