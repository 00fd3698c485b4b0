// Loading and saving a layout and its companion, in which each line is a picture's name and its base 64.
#include "platform/reportwriter/layout/store.h"

#include "platform/fields/confined_files.h"

#include "platform/reportwriter/error.h"
#include "platform/reportwriter/files.h"
#include "platform/reportwriter/layout/layout_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ksw::reportwriter {
namespace {

using PictureFiles = decltype(Layout::pictures);

// Keeps each layout as a text file with a companion for its pictures. `load` finds both by name,
// in the folder first and then inside the program, and leaves the text to `parse_layout`; `save`
// goes the other way through `layout_text` and writes only to the folder. This limit is on the
// companion's text, in which base 64 takes four bytes for every three of a picture.
constexpr qint64 largest_file = 64'000'000;
// It must begin with #, by which `read_companion` knows to skip it.
constexpr auto companion_heading = "# The pictures of the layout of the same name.\n";

// A damaged line costs only its own picture, whose place on the page then says that it is missing.
PictureFiles read_companion(const Confined& file) {
    const QString& path = file.path;
    PictureFiles pictures;
    if (path.isEmpty())
        return pictures;
    for (const QByteArray& line : read_file(file, read_limits::layout()).split('\n'))
        if (const qsizetype blank = line.indexOf(' '); blank > 0 && !line.startsWith('#'))
            pictures[QString::fromUtf8(line.left(blank))] = QByteArray::fromBase64(line.mid(blank + 1));
    return pictures;
}

// A file is written even without pictures; otherwise `find` would fall back to a companion of the
// same name inside the program. The size is checked before the old file is touched.
void write_companion(const QString& path, const PictureFiles& pictures) {
    QByteArray text = companion_heading;
    for (const auto& [name, bytes] : pictures)
        text += name.toUtf8() + ' ' + bytes.toBase64() + '\n';
    if (text.size() > largest_file)
        throw Error("The pictures of this layout are too large to be saved.");
    write_file(path, text);
}

} // namespace

QString LayoutStore::base_name(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.endsWith(".frx", Qt::CaseInsensitive) ? trimmed.chopped(4) : trimmed;
}

QString LayoutStore::find(const QString& name, const QString& extension) const {
    const QString file = base_name(name) + extension;
    const QString own = find_file(folder_, file);
    return own.isEmpty() ? find_file(":/layouts", file) : own;
}

QString LayoutStore::path_to_write(const QString& name, const QString& extension) const {
    const QString file = base_name(name) + extension;
    if (file == extension || file.contains('/') || file.contains('\\') || file.contains(':'))
        throw Error(QString("\"%1\" cannot be the name of a layout.").arg(name));
    // Reusing the path found keeps the file's own spelling, so that saving "LET" over "Let" does
    // not leave two files where case counts.
    const QString existing = find_file(folder_, file);
    return existing.isEmpty() ? QDir(folder_).filePath(file) : existing;
}

Layout LayoutStore::load(const QString& name) const {
    const QString path = find(name, ".frx");
    if (path.isEmpty())
        throw Error(QString("The layout %1 was not found.").arg(base_name(name)));
    Layout layout = parse_layout(base_name(name), read_file(confined(path), read_limits::layout()));
    layout.pictures = read_companion(confined(find(name, ".frt")));
    return layout;
}

QDateTime LayoutStore::saved_at(const QString& name) const {
    const QString path = find_file(folder_, base_name(name) + ".frx");
    return path.isEmpty() ? QDateTime() : confined_change_time(Confined(path));
}

// A file that is not there is passed over. Afterwards `find` can reach a layout of that name
// inside the program again.
void LayoutStore::remove(const QString& name) const {
    for (const char* extension : {".frx", ".frt"})
        if (const QString path = find_file(folder_, base_name(name) + extension); !path.isEmpty())
            remove_confined(Confined(path, folder_));
}

void LayoutStore::save(const Layout& layout) const {
    const QByteArray text = layout_text(layout);
    parse_layout(layout.name, text); // Never replace a layout by one that would not load.

    // Until the new layout is in place, the companion holds the pictures of the old one too.
    const QString companion = path_to_write(layout.name, ".frt");
    PictureFiles both = layout.pictures;
    // `merge` leaves entries that are already there, so where a name is in both, the new picture
    // wins.
    both.merge(read_companion(find(layout.name, ".frt")));
    write_companion(companion, both);
    write_file(path_to_write(layout.name, ".frx"), text);
    // The sizes differ only when the old companion had names that the new layout lacks; without
    // them the second write is spared.
    if (both.size() > layout.pictures.size())
        write_companion(companion, layout.pictures);
}

} // namespace ksw::reportwriter
