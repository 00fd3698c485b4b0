// Making the data folder that a new office starts with.
#pragma once

#include "data/secrets.h"

#include <QDateTime>

namespace ksw {

struct InstallationOptions {
    QDateTime now; ///< The sample case is dated from this.
    HashCost hash_cost = HashCost::standard;
    /// Each is generated when it is left empty.
    QString user_password{};
    QString telephone_delete_password{};
};

/// How to get into a new installation. The folder keeps only hashes of these passwords.
struct Installation {
    QString user_name; ///< As the login lists it. The user is row 1 of `usesys`.
    QString user_initials;
    QString user_password; ///< For the login and for each of the three rights.
    QString master_password;
    QString telephone_delete_password;
};

/// Writes every table with its first rows, the settings, and the files under assets/data_folder. Throws
/// `tables::Error` when the folder already holds a table, and on any failure.
Installation create_installation(const QString& folder, const InstallationOptions& options);

} // namespace ksw
