// Keeps the monkey from harming the machine, and shows what it wrote where it should not have.
#pragma once

#include <QDir>

namespace ksw::tools {

class Cage {
public:
    /// Moves this process's home, current and temporary folders deep into `root`, so that a path which climbs
    /// out of them stays in sight. Where the kernel can, it refuses every write outside `root` from now on.
    explicit Cage(const QString& root);

    /// The files and folders that have appeared in the cage outside the given folders.
    QStringList strays(const QStringList& own_folders) const;

private:
    QString root_, den_;
};

} // namespace ksw::tools
