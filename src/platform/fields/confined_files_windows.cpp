// Work on files through folders whose real place has been checked, on Windows: junctions and links resolve in
// the canonical path, which is checked part by part and then used.
#include "platform/fields/confined_parts.h"

#ifdef Q_OS_WIN

#include "platform/tables/outcome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <tuple>

namespace ksw {
namespace {

using namespace confined;

/// Windows resolves junctions and links in the canonical path; they are checked part by part, then used.
void check_below(const Confined& where, const QStringList& parts, Use use, bool make) {
    // Canonical like the places compared with it, so a root reached through a junction does not
    // make its own folders look as if they lay outside.
    const QString root = QFileInfo(where.folder).canonicalFilePath();
    if (root.isEmpty())
        fail(where.folder, "cannot be opened as a folder");
    QString path = where.folder;
    QString within;
    for (const QString& part : parts) {
        path += '/' + part;
        within += (within.isEmpty() ? "" : "/") + part;
        const QFileInfo entry(path);
        // A link that leads nowhere does not count as existing, so it is asked for separately; no
        // folder is made over it, and it is reported below as dangling.
        if (!entry.exists() && !entry.isSymLink() && make && !QDir().mkdir(path))
            fail(path, "cannot be made as a folder");
        // Asked through a new object, because `entry` was made before the folder may have been. An
        // empty result for a link means that its target is missing.
        const QString place = QFileInfo(path).canonicalFilePath();
        const bool is_link = entry.isSymLink() || entry.isJunction();
        if (place.isEmpty() && is_link)
            fail_dangling(within, path, root, where, use);
        if (!is_inside(place, root))
            fail_outside(within, place, where, use, is_link);
    }
}

// Only the folders on the way are checked: for "a/b/c.txt" these are "a" and "a/b". The returned
// path still ends in an unchecked name, so callers that must not follow a link ask `is_any_link`
// about it.
QString checked_parent(const Confined& file, Use use) {
    const QStringList parts = parts_inside(file, file.path, use, true);
    check_below(file, parts.mid(0, parts.size() - 1), use, false);
    return QDir(file.folder).filePath(parts.join('/'));
}

// Symbolic links, junctions and shortcut files count alike, since each of them stands for a place
// other than its own.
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
    // The bytes go to a temporary file that takes the final name only in `commit`. A failed open
    // or a short write ends the condition before that, and the old file stays as it was.
    QSaveFile saved(path);
    if (!saved.open(QFile::WriteOnly) || saved.write(bytes) != bytes.size() || !saved.commit())
        fail(file.path, "cannot be written: " + saved.errorString());
}

namespace {

ConfinedEntry described(const QString& checked) {
    const QFileInfo entry(checked);
    using Kind = ConfinedEntry::Kind;
    ConfinedEntry found;
    // The link is asked for first, because `isDir` and `isFile` answer for the target: a link to a
    // folder would otherwise be described as a folder.
    found.kind = is_any_link(checked) ? Kind::link
                 : entry.isDir()      ? Kind::folder
                 : entry.isFile()     ? Kind::file
                                      : Kind::other;
    found.size = entry.size();
    found.modified = entry.lastModified();
    found.writable = found.kind != Kind::link && entry.isWritable();
    found.executable = found.kind == Kind::file && entry.isExecutable();
    // `exists` is false for a link whose target is missing, and `leads_to` then stays unset.
    if (found.kind == Kind::link && entry.exists())
        found.leads_to = entry.isDir() ? Kind::folder : entry.isFile() ? Kind::file : Kind::other;
    return found;
}

} // namespace

std::optional<ConfinedEntry> look_confined(const Confined& path) {
    const QString checked = checked_parent(path, Use::read);
    // A link that leads nowhere does not exist to `QFileInfo`, but it is an entry all the same and
    // is described as one.
    if (!QFileInfo(checked).exists() && !is_any_link(checked))
        return std::nullopt;
    return described(checked);
}

// `path` is the one opened and `shown_as` the one put in messages, so the user sees the path that
// was asked for. A missing file passes the first check, and the failed open then gives the reason.
static QByteArray read_limited(const QString& path, const QString& shown_as, const ReadLimit& limit) {
    const QFileInfo entry(path);
    if (entry.exists() && !entry.isFile())
        fail_not_regular(shown_as, entry.isDir() ? "a folder" : "of a kind that holds no data");
    if (entry.size() > limit.bytes)
        fail_too_large(shown_as, entry.size(), limit);
    QFile opened(path);
    if (!opened.open(QFile::ReadOnly))
        fail(shown_as, "cannot be read: " + opened.errorString());
    // One byte more than allowed is asked for, to notice a file that grew after the size check.
    // With a limit of 100, a result of 101 bytes is refused and one of 100 is returned whole.
    QByteArray bytes = opened.read(limit.bytes + 1);
    if (bytes.size() > limit.bytes)
        fail_too_large(shown_as, opened.size(), limit);
    return bytes;
}

std::optional<QByteArray> read_confined_if_there(const Confined& file, const ReadLimit& limit) {
    const QString path = checked_parent(file, Use::read);
    // A link that leads nowhere is not taken for a missing file: it goes on to `read_confined`,
    // which refuses it as a link.
    if (!QFileInfo::exists(path) && !is_any_link(path))
        return std::nullopt;
    return read_confined(file, limit);
}

QByteArray read_confined(const Confined& file, const ReadLimit& limit) {
    const QString path = checked_parent(file, Use::read);
    if (is_any_link(path))
        fail_last_link(file.path, Use::read, file);
    return read_limited(path, file.path, limit);
}

QByteArray read_bounded(const QString& path, const ReadLimit& limit) {
    // Resource paths need no way of their own here, since `QFile` opens them like other files.
    return read_limited(path, path, limit);
}

void check_bounded(const QString& path, const ReadLimit& limit) {
    const QFileInfo entry(path);
    // A missing file is no error, so a caller can check a path before anything is there. The file
    // is not opened, only its kind and size are looked at.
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
    // A failed removal matters only if something is still there. The second question finds a link
    // whose target is missing, which `exists` does not report.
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
    // Hidden and system entries are asked for by name, so that a folder holding nothing but a
    // hidden file counts as not empty and gives false.
    if (!QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return false;
    if (!QDir().rmdir(path))
        fail(folder.path, "cannot be removed");
    return true;
}

void make_confined_folder(const Confined& folder) {
    const QStringList parts = parts_inside(folder, folder.path, Use::write);
    // The last part is checked and made as well, since all parts are folders here. Existing
    // folders are only checked.
    check_below(folder, parts, Use::write, true);
}

bool move_confined(const Confined& source, const Confined& target) {
    const QString from = checked_parent(source, Use::move), to = checked_parent(target, Use::move);
    if (is_any_link(from))
        fail_last_link(source.path, Use::move, source);
    // Asked before `exists`, which is false for a link that leads nowhere and true for one that
    // does not. Either way the user is told of the link instead of getting a plain false.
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
    // The filter above works by Qt's own idea of a link. This second pass drops whatever
    // `is_any_link` counts as one, junctions and shortcuts included.
    names.removeIf([&](const QString& name) { return is_any_link(QDir(folder.path).filePath(name)); });
    return names;
}

QStringList confined_names(const Confined& folder) {
    const QStringList parts = parts_inside(folder, folder.path, Use::read);
    check_below(folder, parts, Use::read, false);
    return QDir(folder.path)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

std::vector<ConfinedListed> confined_entries(const Confined& folder) {
    std::vector<ConfinedListed> listing;
    for (const QString& name : confined_names(folder))
        listing.push_back({name, described(QDir(folder.path).filePath(name)), {}});
    // The names arrive sorted by `confined_names`, and a stable sort keeps that order among names
    // that differ only in case.
    std::stable_sort(listing.begin(), listing.end(),
                     [](const ConfinedListed& one, const ConfinedListed& other) {
                         return one.name.compare(other.name, Qt::CaseInsensitive) < 0;
                     });
    return listing;
}

// Windows has no calls relative to an open folder that Qt reaches, so the tray is checked by its name.
struct ConfinedTray::Held {
    QString path;
    QString within;
    bool removed = false;
};

ConfinedTray::ConfinedTray(const Confined& where, const QString& prefix) : held_(std::make_unique<Held>()) {
    make_confined_folder(where);
    // `path` stays empty until a folder has really been made, and that ends the loop. `mkdir`
    // fails on a name that is already there, so a folder made by someone else after the two looks
    // is not taken over.
    for (int tries = 0; held_->path.isEmpty(); ++tries) {
        const QString path =
            QDir(where.path)
                .filePath(prefix + QString::number(QRandomGenerator::global()->generate64(), 36).left(10));
        if (!QFileInfo::exists(path) && !is_any_link(path) && QDir().mkdir(path))
            held_->path = path;
        else if (tries == 100)
            fail(path, "cannot be made as a folder");
    }
    held_->within = where.folder;
}

ConfinedTray::~ConfinedTray() {
    try {
        std::ignore = remove();
    } catch (const tables::Error&) {
        // What is left is a hidden folder of the data folder's own, and harms nothing.
    }
}

QString ConfinedTray::path() const {
    return held_->path;
}

void ConfinedTray::write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(held_->path).filePath(name);
    // Looked at before each file, since the tray is known only by its name and that name may have
    // been given to a link. `NewOnly` then refuses a file that is already there.
    if (is_any_link(held_->path))
        fail_last_link(held_->path, Use::write, Confined(held_->path, held_->within));
    QFile file(path);
    if (!file.open(QFile::WriteOnly | QFile::NewOnly) || file.write(bytes) != bytes.size())
        fail(path, "cannot be written: " + file.errorString());
}

std::optional<QString> ConfinedTray::remove() {
    // The flag is set in the same step as it is read, so a second call, such as the destructor's,
    // does nothing.
    if (std::exchange(held_->removed, true))
        return std::nullopt;
    if (is_any_link(held_->path)) {
        // Read while the link still exists. A link to a folder may not go as a file does, so
        // `rmdir` is tried next; it takes away the link and not what lies behind it.
        const QString target = link_target(held_->path).value_or("?");
        if (!QFile::remove(held_->path))
            QDir().rmdir(held_->path);
        return QString(
                   "%1 was replaced by a link to %2 while it was in use; the link is removed, and nothing "
                   "that it leads to was read, changed or removed.")
            .arg(shown(held_->path), target);
    }
    QDir(held_->path).removeRecursively();
    return std::nullopt;
}

} // namespace ksw

#endif
