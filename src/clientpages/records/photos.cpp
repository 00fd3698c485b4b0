// Naming, storing and finding photos.
#include "clientpages/records/photos.h"

#include "data/file_names.h"
#include "data/keys.h"
#include "data/schema/auto.h"
#include "data/work_folders.h"
#include "platform/tables/database.h"

#include <QScopeGuard>

namespace ksw {
namespace {

QString stored_name(const Row& client, const QDateTime& moment, const QString& extension) {
    // The time of day tells the photos of one client apart: at 14:05:09 the key is followed by
    // "140509". Two photos in the same second would collide, which `add_photo` resolves.
    return safe_file_name("KSW_" + key_for_file_name(client[auto_::client_id]) + moment.toString(u"HHmmss") +
                          '.' + extension);
}

} // namespace

const Text& photo_slot(int number) {
    return number == 1 ? auto_::cli_photo : auto_::car_photo[number - 1];
}

std::optional<QString> photo_file(const QDir& data_folder, const Row& client, int number) {
    return find_in_folder(path_in_folder(data_folder, work_folder::accident_photos),
                          client[photo_slot(number)]);
}

bool photo_is_link(const QDir& data_folder, const Row& client, int number) {
    // A photo without a file counts as no link, so callers have to check `photo_file` separately.
    const auto file = photo_file(data_folder, client, number);
    return file && link_target(*file);
}

tables::Outcome add_photo(const QDir& data_folder, tables::Cursor& client, int number,
                          const desktop::FittedPicture& picture, QDateTime now) {
    const QDir folder = subfolder(data_folder, work_folder::accident_photos);
    // The lock keeps two desks from choosing the same free name.
    const auto lock = client.database().lock_for_writing();
    // If the name for 14:05:09 is taken, 14:05:10 is tried, and so on. `now` is a copy, so the
    // caller's time does not change.
    while (find_in_folder(folder, stored_name(client, now, picture.extension)))
        now = now.addSecs(1);
    const QString name = stored_name(client, now, picture.extension);

    const Confined file = in_data_folder(data_folder, folder.filePath(name));
    // The file is written before the name is committed, so a stored name does not point to a file
    // still to be written. The guard below removes the file after a refusal or an exception.
    write_file(file, picture.bytes);
    auto undo = qScopeGuard([&] { remove_written({file}); });
    // Must run inside the lock taken above, which covers the choice of name, the file and the
    // field together.
    tables::Outcome outcome = client.write(photo_slot(number), name);
    if (outcome)
        undo.dismiss();
    return outcome;
}

tables::Outcome clear_photo(tables::Cursor& client, int number) {
    return client.write(photo_slot(number), {});
}

QString email_copy_name(const Row& client, int number, int draw) {
    const QString stored = client[photo_slot(number)];
    // The extension keeps its dot and starts at the last one: "a.b.jpg" gives ".jpg". A name
    // without a dot gives none.
    const QString extension = stored.contains('.') ? stored.mid(stored.lastIndexOf('.')) : QString();
    const QStringList parts{"Temp", QString::number(number), client[auto_::clilname], client[auto_::clifname],
                            QString::number(draw).rightJustified(3, '0') + extension};
    // Photo 2 of Ann Smith with draw 7 and a ".jpg" file gives "Temp_2_Smith_Ann_007.jpg" before
    // `safe_file_name` has its say. A draw of 1234 keeps all four digits.
    return safe_file_name(parts.join('_').remove(' '));
}

void remove_email_copies(const QDir& email_folder) {
    const Confined folder(email_folder.path(), email_folder.path(), "the folder for e-mail");
    // The prefix is the one `email_copy_name` writes, compared without regard to case. Folders and
    // files with other names stay.
    for (const ConfinedListed& entry : confined_entries(folder))
        if (entry.entry.is_file() && entry.name.startsWith("temp_", Qt::CaseInsensitive))
            remove_file(Confined(email_folder.filePath(entry.name), folder.folder, folder.called));
}

} // namespace ksw
