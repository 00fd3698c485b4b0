// A letter on its way to another office: four files that share one base name.
#pragma once

#include "correspondence/letters/catalogue.h"

#include <QTime>

namespace ksw {

struct LetterSet {
    QString description;
    QString body;
    LayoutFiles files;
};

QString letter_set_name(const QString& description, QTime time);
/// Writes all four files, or throws `tables::Error` and leaves none of them. The folder must not lead out of
/// `within`, the data folder, when one is given.
void write_letter_set(const QDir& folder, const QString& name, const LetterSet& set,
                      const std::optional<QDir>& within = {});
/// Those of the names that an export wrote: each of the four files of a set under a name that
/// `letter_set_name` gives, when the other three are there too. Whatever else the folder holds is the
/// office's.
QStringList exported_files(const QStringList& names);

/// The member with this extension, whatever its case; where it would be, when it is not there.
QString member_of_set(const QString& layout_path, const QString& extension);
/// The path of the first file that is missing from the set of this layout file.
std::optional<QString> missing_from_set(const QString& layout_path);
/// Throws when a file cannot be read, the layout is damaged or the description is not there.
LetterSet read_letter_set(const QString& layout_path);

} // namespace ksw
