// Time-stamp keys, "2010030114:05:09": `client_id`, `pass_id`, `items_id` and `rec_id`.
#pragma once

#include "platform/fields/field.h"
#include "platform/tables/database.h"

#include <QDateTime>

namespace ksw {

QString time_stamp_key(const QDateTime& moment);
/// The key without its colons, as it stands in file names.
QString key_for_file_name(const QString& key);

/// The key of `now`, or of the next second that is free for this field. It is reserved under the folder's
/// write lock, so it stays unique however long the new row waits for its commit.
QString new_key(tables::Database& database, const Text& field, const QDateTime& now);

} // namespace ksw
