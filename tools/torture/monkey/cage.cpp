// The kernel's part is Landlock, which needs no privileges.
#include "torture/monkey/cage.h"

#include "data/file_names.h"

#include <QDirIterator>
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ksw::tools {
namespace {

// Shuts the process into one folder and later reports what turned up there unasked. The
// constructor points the environment and the current folder into the root, then asks the kernel to
// refuse writes elsewhere; strays() afterwards walks the root and passes over what belongs to the
// caller or to the home folder. The kernel's limit binds the calling thread and what it starts
// later, so a Cage has to be built before other threads are running.
void allow_writing_only_in(const QStringList& folders) {
    const landlock_ruleset_attr writing{LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                                        LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_DIR |
                                        LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SYM |
                                        LANDLOCK_ACCESS_FS_REFER};
    // A kernel without Landlock, or too old to know one of these rights, refuses the ruleset, and
    // the process goes on unrestricted.
    const auto rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &writing, sizeof writing, 0));
    if (rules < 0)
        return;
    for (const QString& folder : folders) {
        const landlock_path_beneath_attr rule{writing.handled_access_fs,
                                              open(QFile::encodeName(folder), O_PATH | O_CLOEXEC)};
        syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
    }
    // Without privileges, the kernel takes a ruleset only from a process that has given up gaining
    // new ones.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    syscall(SYS_landlock_restrict_self, rules, 0);
}

} // namespace

// The den lies four levels down, so "../../../../x" from there ends up as x in the root, where
// strays() can find it.
Cage::Cage(const QString& root) : root_(root), den_(root + "/1/2/3/4") {
    // Qt and the font library keep files of their own in the home folder.
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(root + "/home"));
    make_folder(root + "/home");
    QFile::setPermissions(root + "/home", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    make_folder(den_);
    qputenv("TMPDIR", QFile::encodeName(den_));
    QDir::setCurrent(den_);
    allow_writing_only_in({root, "/dev"});
}

QStringList Cage::strays(const QStringList& own_folders) const {
    // The added slashes keep /a/bc from counting as inside /a/b, while a folder still lies within
    // itself.
    const auto is_within = [](const QString& path, const QString& folder) {
        return (path + '/').startsWith(folder + '/');
    };
    const QStringList own = own_folders + QStringList{root_ + "/home"};
    QStringList strays;
    for (QDirIterator entries(root_, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        // The second test spares the folders above an own one: with /1/2/own given, /1 is passed
        // over but /1/x is a stray.
        if (std::none_of(own.begin(), own.end(), [&](const QString& folder) {
                return is_within(path, folder) || is_within(folder, path);
            }))
            strays << path.mid(root_.size());
    }
    return strays;
}

} // namespace ksw::tools
