// Work on files through folders whose real place has been checked, on Windows: junctions and links resolve in
// the canonical path, which is checked part by part and then used.
#include "platform/fields/confined_parts.h"

#ifdef Q_OS_WIN

#include "platform/tables/outcome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ksw {
namespace {

using namespace confined;

/// Windows resolves junctions and links in the canonical path; they are checked part by part, then used.
void check_below(const Confined& where, const QStringList& parts, Use use, bool make) {
    const QString root = QFileInfo(where.folder).canonicalFilePath();
    if (root.isEmpty())
        fail(where.folder, "cannot be opened as a folder");
    QString path = where.folder;
    QString within;
    for (const QString& part : parts) {
        path += '/' + part;
        within += (within.isEmpty() ? "" : "/") + part;
        const QFileInfo entry(path);
        if (!entry.exists() && !entry.isSymLink() && make && !QDir().mkdir(path))
            fail(path, "cannot be made as a folder");
        const QString place = QFileInfo(path).canonicalFilePath();
        const bool is_link = entry.isSymLink() || entry.isJunction();
        if (place.isEmpty() && is_link)
            fail_dangling(within, path, root, where, use);
        if (!is_inside(place, root))
            fail_outside(within, place, where, use, is_link);
    }
}

QString checked_parent(const Confined& file, Use use) {
    const QStringList parts = parts_inside(file, file.path, use, true);
    check_below(file, parts.mid(0, parts.size() - 1), use, false);
    return QDir(file.folder).filePath(parts.join('/'));
}

bool is_any_link(const QString& path) {
    const QFileInfo entry(path);
    return entry.isSymLink() || entry.isJunction() || entry.isShortcut();
}

} // namespace

using namespace confined;

void write_confined(const Confined& file, const QByteArray& bytes) {
    const QString path = checked_parent(file, Use::write);
    if (is_any_link(path))
        fail_last_link(file.path, Use::write, file);
    QSaveFile saved(path);
    if (!saved.open(QFile::WriteOnly) || saved.write(bytes) != bytes.size() || !saved.commit())
        fail(file.path, "cannot be written: " + saved.errorString());
}

static QByteArray read_limited(const QString& path, const QString& shown_as, const ReadLimit& limit) {
    const QFileInfo entry(path);
    if (entry.exists() && !entry.isFile())
        fail_not_regular(shown_as, entry.isDir() ? "a folder" : "of a kind that holds no data");
    if (entry.size() > limit.bytes)
        fail_too_large(shown_as, entry.size(), limit);
    QFile opened(path);
    if (!opened.open(QFile::ReadOnly))
        fail(shown_as, "cannot be read: " + opened.errorString());
    QByteArray bytes = opened.read(limit.bytes + 1);
    if (bytes.size() > limit.bytes)
        fail_too_large(shown_as, opened.size(), limit);
    return bytes;
}

QByteArray read_confined(const Confined& file, const ReadLimit& limit) {
    const QString path = checked_parent(file, Use::read);
    if (is_any_link(path))
        fail_last_link(file.path, Use::read, file);
    return read_limited(path, file.path, limit);
}

QByteArray read_bounded(const QString& path, const ReadLimit& limit) {
    return read_limited(path, path, limit);
}

void check_bounded(const QString& path, const ReadLimit& limit) {
    const QFileInfo entry(path);
    if (!entry.exists())
        return;
    if (!entry.isFile())
        fail_not_regular(path, entry.isDir() ? "a folder" : "of a kind that holds no data");
    if (entry.size() > limit.bytes)
        fail_too_large(path, entry.size(), limit);
}

void remove_confined(const Confined& file) {
    const QString path = checked_parent(file, Use::remove);
    QFile opened(path);
    if (!opened.remove() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        fail(file.path, "cannot be removed: " + opened.errorString());
}

bool remove_empty_confined_folder(const Confined& folder) {
    const QString path = checked_parent(folder, Use::remove);
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return true;
    if (is_any_link(path))
        fail_last_link(folder.path, Use::remove, folder);
    if (!entry.isDir())
        fail(folder.path, "is not a folder, and is not removed as one");
    if (!QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return false;
    if (!QDir().rmdir(path))
        fail(folder.path, "cannot be removed");
    return true;
}

void make_confined_folder(const Confined& folder) {
    const QStringList parts = parts_inside(folder, folder.path, Use::write);
    check_below(folder, parts, Use::write, true);
}

bool move_confined(const Confined& source, const Confined& target) {
    const QString from = checked_parent(source, Use::move), to = checked_parent(target, Use::move);
    if (is_any_link(from))
        fail_last_link(source.path, Use::move, source);
    if (is_any_link(to))
        fail(QString("%1 is a symbolic link in the folder %2; nothing is moved onto it. Remove the link, and "
                     "try again.")
                 .arg(QFileInfo(to).fileName(), shown(QFileInfo(target.path).absolutePath())));
    if (QFileInfo::exists(to))
        return false;
    // Windows never replaces a file by a rename.
    if (!QFile::rename(from, to))
        fail(source.path, "cannot be moved");
    return true;
}

void check_confined(const Confined& file) {
    if (is_any_link(checked_parent(file, Use::write)))
        fail_last_link(file.path, Use::write, file);
}

QStringList confined_files(const Confined& folder) {
    const QStringList parts = parts_inside(folder, folder.path, Use::remove);
    check_below(folder, parts, Use::remove, false);
    QStringList names =
        QDir(folder.path).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    names.removeIf([&](const QString& name) { return is_any_link(QDir(folder.path).filePath(name)); });
    return names;
}

} // namespace ksw

#endif
