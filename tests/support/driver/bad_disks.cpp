// By the limit on file sizes, and by permissions.
#include "support/driver/bad_disks.h"

#include "data/file_names.h"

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
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t before = std::exchange(limit.rlim_cur, size);
    setrlimit(RLIMIT_FSIZE, &limit);
    return before;
}

void allow_writing(const QString& folder, bool allowed) {
    namespace fs = std::filesystem;
    const auto change = allowed ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(to_path(folder), fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(to_path(folder)))
        fs::permissions(entry, fs::perms::owner_write, change);

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> powers{};
    syscall(SYS_capget, &header, powers.data());
    powers[0].effective = powers[0].permitted & ~(allowed ? 0U : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    syscall(SYS_capset, &header, powers.data());
}

} // namespace

FullDisk::FullDisk() : limit_before_(limit_file_sizes(0)) {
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

} // namespace ksw::testing
