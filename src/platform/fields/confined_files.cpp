// Work on files through folders whose real place has been checked: the words and the path arithmetic that
// both systems share.
#include "platform/fields/confined_parts.h"

#include "platform/tables/outcome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace ksw {
namespace confined {

// Supplies the parts of confined file work that need no open folder: the wording of refusals, the
// comparison of paths, the read limits, and a few looks by name. Refusals end in confined::fail,
// which throws tables::Error. There are two kinds of comparison: parts_below works on the path as
// written, without following links, while is_inside expects places that have already been
// resolved.
QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void fail(const QString& text) {
    throw tables::Error(text.toStdString());
}

// Adds the full stop itself, so `fault` is passed without one.
[[noreturn]] void fail(const QString& path, const QString& fault) {
    fail(shown(path) + ' ' + fault + '.');
}

// Participles, since done_there and the messages set them after "is" or "is not".
QString verb(Use use) {
    switch (use) {
    case Use::read:
        return "read";
    case Use::remove:
        return "removed";
    case Use::move:
        return "moved";
    case Use::write:
        break;
    }
    return "written";
}

QString done_there(Use use) {
    return use == Use::read ? QString("nothing is read from there") : "nothing is " + verb(use) + " there";
}

// `is_link` chooses between naming the path as the link itself and saying only that it leads out.
// The texts are filled in by a single call, so a "%1" within a path stays as it is.
[[noreturn]] void fail_outside(const QString& link, const QString& place, const Confined& where, Use use,
                               bool is_link) {
    fail(QString("%1 %2 %3, outside %4; %5. Put a folder of that name in place of the link, and try again.")
             .arg(shown(link), is_link ? "is a link to" : "leads to", shown(place), where.called,
                  done_there(use)));
}

// Reading and moving are refused for what the contents might be, writing and removing for what
// might be changed through the link. Only the words differ; each use ends in a throw.
[[noreturn]] void fail_last_link(const QString& path, Use use, const Confined& where) {
    if (use == Use::read || use == Use::move)
        fail(QString("%1 is a symbolic link; it is not %2, since its contents could come from outside %3.%4")
                 .arg(QFileInfo(path).fileName(), use == Use::move ? "moved" : "read", where.called,
                      use == Use::read ? " Put the file itself in place of the link, and try again." : ""));
    fail(path, use == Use::remove ? "is a symbolic link, and nothing is removed through one"
                                  : "is a symbolic link, and nothing is written through one, since it may "
                                    "lead out of its folder. Remove the link, and try again");
}

// With the folder /data, "/data/a/../b/c.jpg" gives "b" and "c.jpg", /data itself gives an empty
// list, and /other gives nothing. Links are not resolved here, so a result does not yet say where
// the path really lies.
std::optional<QStringList> parts_below(const Confined& where, const QString& path) {
    const QString relative = QDir(QFileInfo(where.folder).absoluteFilePath())
                                 .relativeFilePath(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (relative == ".")
        return QStringList{};
    // An absolute result means another drive on Windows. The slash in "../" matters: a name such
    // as "..notes" is a legitimate one inside the folder.
    if (QDir::isAbsolutePath(relative) || relative == ".." || relative.startsWith("../"))
        return std::nullopt;
    return relative.split('/');
}

QStringList parts_inside(const Confined& where, const QString& path, Use use, bool file) {
    auto parts = parts_below(where, path);
    // The folder itself has no parts, which is fine for work on a folder but leaves a file without
    // a name.
    if (!parts || (file && parts->isEmpty()))
        fail(QString("%1 is not inside %2; %3.").arg(shown(path), where.called, done_there(use)));
    return *parts;
}

bool is_inside(const QString& place, const QString& root) {
#ifdef Q_OS_WIN
    constexpr auto cases = Qt::CaseInsensitive;
#else
    constexpr auto cases = Qt::CaseSensitive;
#endif
    // The slash keeps /data2 from passing as inside /data; a root such as "/" already ends in one.
    // Both paths must be clean and use forward slashes.
    return place.compare(root, cases) == 0 || place.startsWith(root.endsWith('/') ? root : root + '/', cases);
}

[[noreturn]] void fail_dangling(const QString& link, const QString& path, const QString& root,
                                const Confined& where, Use use) {
    // A link to something missing has no canonical path, so the target written in the link is
    // compared instead. Outside the root it gets the message for leading out, inside it the one
    // for a missing folder.
    const QString target = QDir::cleanPath(QFileInfo(path).symLinkTarget());
    if (!is_inside(target, root))
        fail_outside(link, target, where, use, true);
    fail(
        QString(
            "%1 is a link to %2, which is not there; %3. Put a folder of that name in place of the link, and "
            "try again.")
            .arg(shown(link), shown(target), done_there(use)));
}

[[noreturn]] void fail_not_regular(const QString& path, const QString& kind) {
    // The words of the engine's own files, so that the window and kestrowe-setup speak alike.
    fail(QString("%1 is not a regular file (%2), so Kestrowe cannot use it; remove it, and put back the file "
                 "of that name from the backup.")
             .arg(shown(path), kind));
}

[[noreturn]] void fail_too_large(const QString& path, qint64 size, const ReadLimit& limit) {
    const QLocale words(QLocale::English);
    // Traditional units count in steps of 1024, so the limit of 128 << 20 bytes reads as "128 MB".
    const auto amount = [&words](qint64 bytes, int decimals) {
        return words.formattedDataSize(bytes, decimals, QLocale::DataSizeTraditionalFormat);
    };
    fail(QString("%1 is %2, more than %3 can be (at most %4), so it is not read. %5")
             .arg(shown(path), amount(size, 1), limit.kind, amount(limit.bytes, 0), limit.cure));
}

QByteArray read_resource(const QString& path, const ReadLimit& limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, "cannot be read: " + file.errorString());
    // Checked before readAll, so that an oversized file takes up no memory; a file of exactly the
    // limit is read.
    if (file.size() > limit.bytes)
        fail_too_large(path, file.size(), limit);
    return file.readAll();
}

} // namespace confined

using confined::is_inside;
using confined::shown;

namespace read_limits {
namespace {

// Built when the program starts, so the limits that use it must not be asked for while other
// global objects are being initialised.
const QString from_backup = "Put back the file of that name from the backup, and try again.";

} // namespace

// Far above what a camera or a scanner makes, and far below what stalls a desk.
ReadLimit photo() {
    return {128 << 20, "a photo", "Put a smaller copy of the photo in its place, and try again."};
}
ReadLimit document() {
    // The shift is done in int: 512 << 20 is 536,870,912 and fits, but 2048 << 20 would overflow
    // before it was widened to qint64.
    return {512 << 20, "a document", "Put a smaller copy of the document in its place, and try again."};
}
// A thousand keys take some 30 KB.
ReadLimit key_file() {
    return {1 << 20, "a file of keys", from_backup};
}
ReadLimit settings_file() {
    return {1 << 20, "a file of settings", from_backup};
}
ReadLimit layout() {
    return {64 << 20, "a layout", from_backup};
}
ReadLimit small_file() {
    return {1 << 20, "a file of this kind", from_backup};
}
ReadLimit any_file() {
    return {256 << 20, "a file that Kestrowe reads", from_backup};
}

} // namespace read_limits

// "/data/a/b.jpg" is confined to /data/a. For a relative path the folder is fixed against the
// current directory now, while `path` stays as given.
Confined::Confined(const QString& path)
    : path(path), folder(QFileInfo(path).absolutePath()), called("its folder") {}

Confined::Confined(QString path, QString folder, QString called)
    : path(std::move(path)), folder(std::move(folder)), called(std::move(called)) {}

QDateTime confined_change_time(const Confined& path) {
    try {
        const auto entry = look_confined(path);
        return entry ? entry->modified : QDateTime();
    } catch (const tables::Error&) {
        return {}; // Nothing is reached through a link that leads out, so it has no time either.
    }
}

bool ConfinedListed::name_leads_to_it() const {
    // Bytes that do not decode are lost in `name`, so encoding it again gives other bytes than the
    // system holds.
    return native.isEmpty() || QFile::encodeName(name) == native;
}

// Being noexcept, it has to catch more than tables::Error, such as a failed allocation: an
// exception that got out would end the program.
std::optional<ConfinedEntry> look_confined_if_reachable(const Confined& path) noexcept {
    try {
        return look_confined(path);
    } catch (const std::exception&) {
        return std::nullopt; // What cannot be reached is not there for a look.
    }
}

bool leads_out_of(const Confined& path) {
    // The folder may itself be reached through a link, so both sides are compared by their real
    // places.
    const QString root = QFileInfo(path.folder).canonicalFilePath();
    const QFileInfo entry(path.path);
    // A junction is a Windows folder link that isSymLink does not report. For an entry that is no
    // link the parent is judged, which also works when the entry does not exist: if /data/pics
    // links to /mnt/x, then /data/pics/a.jpg leads out of /data.
    if (!entry.isSymLink() && !entry.isJunction()) {
        const QString parent = QFileInfo(entry.absolutePath()).canonicalFilePath();
        // A missing parent counts as not leading out, whereas below a link that leads nowhere does
        // count.
        return !parent.isEmpty() && !is_inside(parent, root);
    }
    const QString real = entry.canonicalFilePath();
    return real.isEmpty() || !is_inside(real, root);
}

std::optional<ConfinedEntry> look_shipped(const QString& path) {
    // The colon marks a path in Qt's resources; a path on the disk gets nothing here, even when
    // the file exists.
    if (!path.startsWith(':'))
        return std::nullopt;
    const QFileInfo entry(path);
    if (!entry.exists())
        return std::nullopt;
    // The time stays invalid, and writable and executable stay false.
    ConfinedEntry found;
    found.kind = entry.isDir() ? ConfinedEntry::Kind::folder : ConfinedEntry::Kind::file;
    found.size = entry.size();
    return found;
}

QStringList shipped_names(const QString& folder) {
    return folder.startsWith(':')
               ? QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)
               : QStringList();
}

void make_new_folder(const QString& path) {
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(path))
        confined::fail(path, "cannot be made as a folder");
}

std::optional<QString> link_target(const QString& path) {
    const QFileInfo entry(path);
    if (!entry.isSymLink() && !entry.isJunction())
        return std::nullopt;
    // The canonical path is the end of a whole chain of links. When that end is missing, the first
    // link's own target is shown instead, so the user still sees where it points.
    const QString real = entry.canonicalFilePath();
    return shown(real.isEmpty() ? entry.symLinkTarget() : real);
}

} // namespace ksw
