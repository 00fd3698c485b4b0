// The four photos of a case, which count from 1, and their copies for e-mail. Faults of files throw.
#pragma once

#include "platform/desktop/pictures.h"
#include "platform/fields/field.h"
#include "platform/tables/cursor.h"

#include <QDateTime>
#include <QDir>

namespace ksw {

inline constexpr int photo_count = 4;
inline constexpr QSize largest_photo{1200, 800};

/// The field of `auto` that holds the photo's file name.
const Text& photo_slot(int number);
/// Nothing when the slot is blank, its file is missing, or it holds anything but a bare name.
std::optional<QString> photo_file(const QDir& data_folder, const Row& client, int number);
/// Whether the photo's file is a symbolic link. Its contents could come from outside the data folder, so
/// it is neither shown nor copied for e-mail.
bool photo_is_link(const QDir& data_folder, const Row& client, int number);

/// Stores the picture under a name that no photo has, and commits that name alone. After a refusal the file
/// is gone again.
tables::Outcome add_photo(const QDir& data_folder, tables::Cursor& client, int number,
                          const desktop::FittedPicture& picture, QDateTime now);
/// The file stays.
tables::Outcome clear_photo(tables::Cursor& client, int number);

/// `draw` is below 10,000, and tells one run of copies from the next.
QString email_copy_name(const Row& client, int number, int draw);
/// Those of every client.
void remove_email_copies(const QDir& email_folder);

} // namespace ksw
