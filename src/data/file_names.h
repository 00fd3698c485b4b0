// Names that come from outside, and files that are replaced whole. A file of the data folder is given as
// `in_data_folder(folder, path)`: every link on its way is then followed, and one that leads out of the data
// folder is refused, naming it. A bare path is kept to its own folder. A failure throws `tables::Error`,
// whose message names the file.
#pragma once

#include "platform/fields/confined_files.h"

#include <QDir>

#include <filesystem>
#include <optional>

namespace ksw {

/// Any text as one file name that is valid on Windows too. What cannot stand in a name becomes "_".
QString safe_file_name(const QString& text);
/// Whether a stored name can only mean a file directly inside its folder.
bool is_bare_name(const QString& name);
/// The path of the file or folder of that name, whatever its case; nothing when there is none, or when the
/// name is not bare.
std::optional<QString> find_in_folder(const QDir& folder, const QString& name);
/// Where to write that name: the file that is there already, whatever its case, or else a new one. Throws
/// for a name that is not bare.
QString path_in_folder(const QDir& folder, const QString& name);

/// That path, which must not lead out of the data folder.
Confined in_data_folder(const QDir& data_folder, const QString& path);

/// Read without waiting, and no further than the limit of its kind (see `read_confined`): a link that leads
/// out of its folder is refused, naming it, and nothing of what it leads to is read. A name that Qt could
/// not decode (see `names_not_in_utf8`) is refused with a fault that says how to mend it.
QByteArray read_file(const Confined& file, const ReadLimit& limit = read_limits::any_file());
/// Afterwards the file holds all of the bytes, or what it held before. A name that is a symbolic link, even
/// one that leads nowhere, is refused, and nothing is written: the bytes would land wherever it leads.
void write_file(const Confined& file, const QByteArray& bytes);
/// Replaces the target as `write_file` does. The copy is writable even when the source is not. The source may
/// be anywhere, as an import's is.
void copy_file(const QString& source, const Confined& target);
/// Throws where `write_file` would; for a check before the user is asked.
void refuse_link(const Confined& file);
/// Never replaces a file: false when the target is taken. A link as source or target is refused by name.
[[nodiscard]] bool move_file(const Confined& source, const Confined& target);
/// The names in the folder that are not valid UTF-8, as older Windows desks may write them. Qt cannot name
/// such a file, and leaves it out of every list. Each is given as the tables' code page reads its bytes.
QStringList names_not_in_utf8(const QDir& folder);
/// A file that is not there is no fault. A link goes itself, never what it leads to.
void remove_file(const Confined& file);
/// Takes back what was written before a failure, each as `remove_file` does. One that cannot be removed
/// stays: the failure being reported says what went wrong, and a fault here would hide it.
void remove_written(const QList<Confined>& files) noexcept;
/// With its parents; nothing happens when it exists. By a bare path only a folder that is to become a
/// folder of its own, such as a new data folder: one inside is made as a `Confined`.
void make_folder(const QString& path);
void make_folder(const Confined& folder);
[[noreturn]] void throw_file_error(const QString& path, const QString& fault);

/// The regular files directly in that folder of the data folder whose names match one of the patterns
/// (`*.dbf`), in any case, in the order of their names; links are left out.
QStringList data_files(const QDir& data_folder, const QString& folder, const QStringList& patterns);

/// Between Qt's paths and the table engine's.
std::filesystem::path to_path(const QString& path);
QString from_path(const std::filesystem::path& path);

} // namespace ksw
