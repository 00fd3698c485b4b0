// Reading and changing `kestrowe.ini`.
#include "data/office_settings.h"

#include "data/file_names.h"
#include "platform/fields/display.h"
#include "platform/tables/file_system.h"
#include "platform/tables/outcome.h"

#include "platform/fields/confined_files.h"

#include <QSettings>
#include <QTemporaryFile>
#include <QUrl>

namespace ksw {
namespace {

using enum OfficeSetting;

// In the order of the enumeration.
constexpr std::array<OfficeSettingInfo, 8> setting_list{{
    {default_master_password, "default_master_password", "the master password that users are told to change"},
    {override_password, "override_password", "accepted in place of a user's own password", true},
    {telephone_delete_password, "telephone_delete_password", "allows deleting telephone messages", true},
    {pdf_owner_password, "pdf_owner_password", "lifts the restrictions of the program's PDF files", true},
    {technician_secret, "technician_secret", "what the technician's daily access code is made from", true},
    {help_site, "help_site", "base address of the help topics; unset for the program's own pages"},
    {guide_site, "guide_site", "base address of the getting-started guide; unset likewise"},
    {hash_cost, "hash_cost", "\"standard\", or \"minimal\" for a folder that holds no real data"},
}};

// The enumerator's number is the index, so an entry out of order would make a setting read and
// write the key of another.
QString name_of(OfficeSetting setting) {
    return setting_list.at(static_cast<std::size_t>(setting)).name;
}

// The demand completes a sentence that begins with the key, as in "hash_cost must be "standard" or
// "minimal"."
void require(bool condition, OfficeSetting setting, const QString& demand) {
    if (!condition)
        throw tables::Error((name_of(setting) + " must be " + demand + '.').toStdString());
}

/// A longer password could not be typed into its prompt.
QString typable(OfficeSetting setting, const QString& value, int longest) {
    // The length is measured on the normal form, since that is what gets stored or hashed.
    QString password = normal_password(value);
    require(!password.isEmpty() && password.size() <= longest, setting,
            QString("1 to %1 characters long").arg(longest));
    return password;
}

// Checks a value that is not empty and gives the text to store. Passwords that are merely compared
// become hashes; those that the program has to use or show again stay readable.
QString stored_form(OfficeSetting setting, const QString& value, HashCost cost) {
    switch (setting) {
    case default_master_password:
        return typable(setting, value, 4);
    case override_password:
        return hash_password(typable(setting, value, 4), cost);
    case telephone_delete_password:
        return hash_password(typable(setting, value, 10), cost);
    case help_site:
    case guide_site:
        // A bare host name has no scheme and is refused.
        require(QStringList{"http", "https", "file"}.contains(QUrl(value, QUrl::StrictMode).scheme()),
                setting, "an http, https or file address");
        break;
    case hash_cost:
        require(value == "standard" || value == "minimal", setting, R"("standard" or "minimal")");
        break;
    // Kept as given: access_code needs the secret itself, and pdf_owner_password() hands its value
    // out.
    case pdf_owner_password:
    case technician_secret:
        break;
    }
    return value;
}

/// Qt's settings read and write a file by its name, which a link swapped in would lead elsewhere. So they
/// work on a copy in this desk's own temporary folder, which nobody else can write, and the file in the
/// data folder is read and replaced through the confined layer alone, which refuses a link in its place.
class SettingsCopy {
public:
    SettingsCopy(const QString& file, const QString& data_folder) : file_(file, data_folder) {
        // open creates the file and gives it its name. The flush matters because QSettings opens
        // the copy by name and would miss bytes still in this object's buffer.
        if (!copy_.open() || copy_.write(read()) < 0 || !copy_.flush())
            throw_file_error(copy_.fileName(), "cannot be written: " + copy_.errorString());
        // Closing keeps the file on disk; it is removed when copy_ is destroyed.
        copy_.close();
    }

    // Makes a new QSettings at each call, which ends the reference from an earlier one. write_back
    // relies on this having been called.
    QSettings& settings() { return settings_.emplace(copy_.fileName(), QSettings::IniFormat); }

    /// Puts the changed copy in the file's place.
    void write_back() {
        // QSettings holds changes in memory, so they must reach the copy before it is read below,
        // and a failure to write shows in the status after this.
        settings_->sync();
        if (settings_->status() != QSettings::NoError)
            throw_file_error(file_.path, "cannot be written");
        // Opened by name once more, because QSettings may have put a new file in place of the one
        // that copy_ created.
        QFile copy(copy_.fileName());
        if (!copy.open(QIODevice::ReadOnly))
            throw_file_error(copy_.fileName(), "cannot be read");
        write_confined(file_, copy.readAll());
    }

private:
    /// A missing file gives the defaults.
    QByteArray read() const {
        // Named in the words that every file of the folder is, when a pipe or a device stands there.
        tables::require_regular_file(to_path(file_.path));
        // Looked for ahead of the read, so that the message can say where the link leads.
        if (const auto entry = look_confined(file_); entry && entry->kind == ConfinedEntry::Kind::link)
            throw tables::Error(
                (QDir::toNativeSeparators(file_.path) + " is a symbolic link to " +
                 link_target(file_.path).value_or("?") +
                 "; the office's settings are never read or written through one. Put the file kestrowe.ini "
                 "itself in its place, from the backup, and try again.")
                    .toStdString());
        // No bytes make a copy without keys, so each setting then reads as unset.
        return read_confined_if_there(file_, read_limits::settings_file()).value_or(QByteArray());
    }

    // Members are destroyed in reverse order: settings_ goes first, while the file it may still
    // write to exists, and copy_ then removes that file.
    Confined file_;
    QTemporaryFile copy_{QDir(QDir::tempPath()).filePath("kestrowe-settings-XXXXXX.ini")};
    std::optional<QSettings> settings_;
};

// Takes the path to show separately, since the QSettings knows just the name of the temporary
// copy.
void require_readable(const QSettings& file, const QString& shown) {
    if (file.status() != QSettings::NoError)
        throw_file_error(shown, "is damaged or cannot be read");
}

} // namespace

std::span<const OfficeSettingInfo> office_setting_list() {
    return setting_list;
}

// The folder is made absolute, so a later change of the working directory does not lead elsewhere.
OfficeSettings::OfficeSettings(const QDir& data_folder)
    : folder_(data_folder.absolutePath()), file_(path_in_folder(data_folder, "kestrowe.ini")) {}

QString OfficeSettings::default_master_password() const {
    const QString password = stored(OfficeSetting::default_master_password);
    // An unset value and a missing file both arrive here as an empty text.
    return password.isEmpty() ? "TALC" : password;
}

bool OfficeSettings::is_override_password(const QString& typed) const {
    return matches_hash(stored(override_password), typed);
}

bool OfficeSettings::is_telephone_delete_password(const QString& typed) const {
    return matches_hash(stored(telephone_delete_password), typed);
}

QString OfficeSettings::pdf_owner_password() const {
    return stored(OfficeSetting::pdf_owner_password);
}

// Works the code out from the secret and the day at each call, so no code is stored, and desks
// that share the file agree on it.
QString OfficeSettings::access_code(QDate day) const {
    const QString secret = stored(technician_secret);
    return secret.isEmpty() ? QString() : derived_code(secret, date_key(day), 3);
}

bool OfficeSettings::is_access_code(const QString& typed, QDate day) const {
    const QString code = access_code(day);
    // Without the first test, an empty entry could equal the empty code of an installation that
    // has no secret.
    return !code.isEmpty() && code == normal_password(typed);
}

QString OfficeSettings::help_site() const {
    return stored(OfficeSetting::help_site);
}

QString OfficeSettings::guide_site() const {
    return stored(OfficeSetting::guide_site);
}

HashCost OfficeSettings::hash_cost() const {
    // Any other text, an unset value included, means the standard cost.
    return stored(OfficeSetting::hash_cost) == "minimal" ? HashCost::minimal : HashCost::standard;
}

void OfficeSettings::set(OfficeSetting setting, const QString& value) {
    // An empty value skips the checks, which would refuse it. A value that fails them throws here,
    // before the file is touched.
    const QString text = value.isEmpty() ? value : stored_form(setting, value, hash_cost());
    SettingsCopy copy(file_, folder_);
    QSettings& file = copy.settings();
    // Checked before the change: writing back a file that was read in part would lose the rest of
    // it.
    require_readable(file, file_);
    if (text.isEmpty())
        file.remove(name_of(setting));
    else
        file.setValue(name_of(setting), text);
    copy.write_back();
}

QString OfficeSettings::stored(OfficeSetting setting) const {
    // The confined read never waits on a named pipe in its place, and refuses a link.
    SettingsCopy copy(file_, folder_);
    // This copy is never written back, so reading a setting leaves the shared file alone.
    const QSettings& file = copy.settings();
    QString value = file.value(name_of(setting)).toString();
    // A file that cannot be parsed would otherwise look like one in which the setting is unset.
    require_readable(file, file_);
    return value;
}

} // namespace ksw
