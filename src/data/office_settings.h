// The settings of the installation that every desk shares, in `kestrowe.ini` in the data folder.
#pragma once

#include "data/secrets.h"

#include <QDate>
#include <QDir>

#include <span>

namespace ksw {

enum class OfficeSetting {
    default_master_password,
    override_password,
    telephone_delete_password,
    pdf_owner_password,
    technician_secret,
    help_site,
    guide_site,
    hash_cost,
};

struct OfficeSettingInfo {
    OfficeSetting setting;
    const char* name; ///< In the file and on the command line.
    const char* description;
    bool secret = false; ///< Not to be echoed while it is typed.
};

std::span<const OfficeSettingInfo> office_setting_list();

/// Holds no values: each call reads the file, so a change holds at once at every desk. A missing file gives
/// the defaults; one that cannot be read or written throws `tables::Error`.
class OfficeSettings {
public:
    explicit OfficeSettings(const QDir& data_folder);

    /// What the master password of a new installation is. It is no secret: a screen names it.
    QString default_master_password() const;
    /// An unset password matches nothing.
    bool is_override_password(const QString& typed) const;
    bool is_telephone_delete_password(const QString& typed) const;
    QString pdf_owner_password() const;
    /// The technician's three characters for that day; empty while the installation has no secret.
    QString access_code(QDate day) const;
    bool is_access_code(const QString& typed, QDate day) const;
    /// Base addresses of the help topics and of the getting-started guide; empty for the program's own pages.
    QString help_site() const;
    QString guide_site() const;
    HashCost hash_cost() const;

    /// An empty value unsets it. A value that could never be used throws `tables::Error`, saying why.
    void set(OfficeSetting setting, const QString& value);

private:
    QString stored(OfficeSetting setting) const;

    QString folder_;
    QString file_;
};

} // namespace ksw
