// The words and the path arithmetic that the system's two ways of confining files share; for
// confined_files_posix.cpp and confined_files_windows.cpp alone.
#pragma once

#include "platform/fields/confined_files.h"

#include <QStringList>

#include <optional>

namespace ksw::confined {

enum class Use { write, read, remove, move };

QString shown(const QString& path);
[[noreturn]] void fail(const QString& text);
[[noreturn]] void fail(const QString& path, const QString& fault);
/// "written", "read", "removed" or "moved".
QString verb(Use use);
/// "nothing is written there", and the like.
QString done_there(Use use);
[[noreturn]] void fail_outside(const QString& link, const QString& place, const Confined& where, Use use,
                               bool is_link);
[[noreturn]] void fail_last_link(const QString& path, Use use, const Confined& where);
/// The parts of the path below the folder; nothing when the path itself leaves the folder.
std::optional<QStringList> parts_below(const Confined& where, const QString& path);
/// The parts below its own folder of a path that must lie inside it (below it, for a file): refused, naming
/// the use, where it does not.
QStringList parts_inside(const Confined& where, const QString& path, Use use, bool file = false);
bool is_inside(const QString& place, const QString& root);
/// A link that leads nowhere is named as one that leads out when its target would lie outside.
[[noreturn]] void fail_dangling(const QString& link, const QString& path, const QString& root,
                                const Confined& where, Use use);

/// "a named pipe", "a folder" and the like, for a file found where a regular file should be.
[[noreturn]] void fail_not_regular(const QString& path, const QString& kind);
/// A file compiled into the program, whose name begins with a colon.
QByteArray read_resource(const QString& path, const ReadLimit& limit);
/// Names the file, its size, the limit of its kind and its cure.
[[noreturn]] void fail_too_large(const QString& path, qint64 size, const ReadLimit& limit);

} // namespace ksw::confined
