// Troubles that the system itself makes, so that they reach every file and not only the tables.
#pragma once

#include <QString>

#include <cstdint>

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

} // namespace ksw::testing
