// Finding files under a folder, and writing them so that a failure leaves the old one.
#pragma once

#include "platform/fields/confined_files.h"

#include <QString>

namespace ksw::reportwriter {

/// The file that `name` means under `folder`, without regard to case and with either kind of slash. Empty
/// when there is none, or when the name, or a link on its way, leads out of the folder.
QString find_file(const QString& folder, const QString& name);
/// Read without waiting (see `read_confined`), or for a file compiled into the program (":/...") from there.
/// Throws `Error` when the file cannot be read, is not a regular file, is a link that leads out of its
/// folder, or is larger than the limit of its kind, naming it and its cure.
QByteArray read_file(const Confined& file, const ReadLimit& limit);
/// For a file of no kind of its own, of at most `most` bytes.
QByteArray read_file(const Confined& file, qint64 most);
/// As `read_file`, for a file that the user picks wherever it lies, such as a picture to insert: a link is
/// followed.
QByteArray read_picked_file(const QString& path, const ReadLimit& limit);
/// Written aside and renamed. Throws `Error`, also for a name that is a symbolic link, or a path that leads
/// out of its folder.
void write_file(const Confined& file, const QByteArray& bytes);

} // namespace ksw::reportwriter
