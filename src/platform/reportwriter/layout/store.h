// Where layouts are kept: in a folder, or else inside the program.
#pragma once

#include "platform/reportwriter/files.h"
#include "platform/reportwriter/layout/layout.h"

#include <QDateTime>

namespace ksw::reportwriter {

/// Names are found without regard to case, with or without ".frx".
class LayoutStore {
public:
    explicit LayoutStore(QString folder) : folder_(std::move(folder)) {}

    bool contains(const QString& name) const { return !find(name, ".frx").isEmpty(); }
    /// Throws `Error` when it is missing or damaged.
    Layout load(const QString& name) const;
    /// Into the folder, as NAME.frx and its companion NAME.frt, which holds the layout's own pictures.
    /// After a failure, which throws `Error`, the layout loads as it did before.
    void save(const Layout& layout) const;
    /// The folder's own NAME.frx and NAME.frt, never through a link that leads out of the folder. The
    /// program's layouts stay. Throws `tables::Error` when one cannot be removed.
    void remove(const QString& name) const;
    bool has_own(const QString& name) const {
        return !find_file(folder_, base_name(name) + ".frx").isEmpty();
    }
    /// When the folder's own NAME.frx was last written; invalid without one.
    QDateTime saved_at(const QString& name) const;

    /// "Let_1" for "Let_1.FRX".
    static QString base_name(const QString& name);

private:
    QString find(const QString& name, const QString& extension) const;
    QString path_to_write(const QString& name, const QString& extension) const;
    /// A file found there, which must not lead out of the folder.
    Confined confined(const QString& path) const { return {path, folder_, "the layouts' folder"}; }

    QString folder_;
};

} // namespace ksw::reportwriter
