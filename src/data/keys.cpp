// Handing out time-stamp keys that no other user gets.
#include "data/keys.h"

#include "data/file_names.h"
#include "data/schema/auto.h"
#include "data/shared_tables.h"

namespace ksw {
namespace {

/// A new row stays in its user's buffer for as long as the user types, where nobody else can see its key.
/// So the latest keys are listed in this file: far more of them than an office ever has unsaved.
constexpr auto reserved_keys_file = "reserved_keys.txt";
constexpr qsizetype reserved_keys_kept = 1000;

/// The other keyed tables have no tag on their keys, and the list of reserved keys alone guards them.
bool is_stored(tables::Database& database, const Text& field, const QString& key) {
    if (field != auto_::client_id)
        return false;
    for (const std::string& table : {std::string(auto_::table), archived(auto_::table)})
        if (database.exists(table) && database.open(table, "client_id").seek(key.toStdString()))
            return true;
    return false;
}

} // namespace

QString time_stamp_key(const QDateTime& moment) {
    return moment.toString(u"yyyyMMddHH:mm:ss");
}

QString key_for_file_name(const QString& key) {
    return safe_file_name(QString(key).remove(u':'));
}

QString new_key(tables::Database& database, const Text& field, const QDateTime& now) {
    const auto lock = database.lock_for_writing();
    const QString path = QDir(from_path(database.folder())).filePath(reserved_keys_file);
    const Confined file = in_data_folder(from_path(database.folder()), path);
    QStringList reserved =
        QString::fromUtf8(read_confined_if_there(file, read_limits::key_file()).value_or(QByteArray()))
            .split(u'\n', Qt::SkipEmptyParts);

    for (QDateTime moment = now;; moment = moment.addSecs(1)) {
        QString key = time_stamp_key(moment);
        const QString line = field.qualified_name() + ' ' + key;
        if (reserved.contains(line) || is_stored(database, field, key))
            continue;
        reserved.append(line);
        write_file(file, reserved.last(std::min(reserved.size(), reserved_keys_kept)).join(u'\n').toUtf8());
        return key;
    }
}

} // namespace ksw
