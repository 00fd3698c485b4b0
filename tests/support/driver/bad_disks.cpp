// By the limit on file sizes, and by permissions.
#include "support/driver/bad_disks.h"

#include "data/file_names.h"

#include <QFile>
#include <QFileInfo>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

namespace ksw::testing {
namespace {

/// Returns the limit that held before.
rlim_t limit_file_sizes(rlim_t size) {
    // Makes the disk fail for as long as an object lives, by narrowing what the running program
    // may do; the destructors put back the limit or the permissions. The file size limit holds for
    // the whole process, but the capabilities for the calling thread alone, so an object should be
    // destroyed on the thread that made it.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, so no privilege is needed to raise it again.
    const rlim_t before = std::exchange(limit.rlim_cur, size);
    setrlimit(RLIMIT_FSIZE, &limit);
    return before;
}

/// Whether even the superuser obeys the permissions of files.
void obey_permissions(bool obeyed, unsigned powers_ignored = CAP_TO_MASK(CAP_DAC_OVERRIDE)) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> powers{};
    syscall(SYS_capget, &header, powers.data());
    // The permitted set stays whole, which is what allows the powers to be taken up again later.
    powers[0].effective = powers[0].permitted & ~(obeyed ? powers_ignored : 0U);
    syscall(SYS_capset, &header, powers.data());
}

void allow_writing(const QString& folder, bool allowed) {
    namespace fs = std::filesystem;
    const auto change = allowed ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(to_path(folder), fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(to_path(folder)))
        fs::permissions(entry, fs::perms::owner_write, change);
    obey_permissions(!allowed);
}

} // namespace

FullDisk::FullDisk() : limit_before_(limit_file_sizes(0)) {
    // Without this, the first write over the limit would kill the process instead of failing with
    // an error. The signal stays ignored afterwards.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk() {
    limit_file_sizes(limit_before_);
}

ReadOnlyFolder::ReadOnlyFolder(QString path) : path_(std::move(path)) {
    allow_writing(path_, false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    allow_writing(path_, true);
}

WithPermissions::WithPermissions(QString path, std::filesystem::perms permissions)
    : path_(std::move(path)), before_(std::filesystem::status(to_path(path_)).permissions()) {
    std::filesystem::permissions(to_path(path_), permissions);
    // The second power would still let the superuser read files and search folders.
    obey_permissions(true, CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
}

WithPermissions::~WithPermissions() {
    obey_permissions(false);
    std::filesystem::permissions(to_path(path_), before_);
}

// Tries the access itself instead of reading the mode back, since a mode that is set need not bind
// this process. A file counts as closed once it cannot be opened for both reading and writing.
bool WithPermissions::holds() const {
    const std::filesystem::path path = to_path(path_);
    if (std::filesystem::is_directory(path)) {
        std::error_code failure;
        const std::filesystem::directory_iterator listing(path, failure);
        // Qt asks access(), which lets the superuser in by the powers that it could take up again.
        return failure && !QFileInfo(path_).isReadable();
    }
    QFile file(path_);
    return !file.open(QFile::ReadWrite);
}

} // namespace ksw::testing
