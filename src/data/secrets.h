// Hashing and making secrets: the one place that calls libsodium.
#pragma once

#include <QString>

namespace ksw {

/// A hash records the cost that it was made with, so hashes of either cost can be checked anywhere.
enum class HashCost {
    standard,
    minimal, ///< For folders that tests and benchmarks throw away.
};

/// Salted Argon2id, as text. Passwords are taken in capitals and without trailing blanks.
QString hash_password(const QString& password, HashCost cost);
/// An empty or damaged hash matches nothing, and neither does an empty entry.
bool matches_hash(const QString& hash, const QString& typed);
/// A password as it is hashed and compared.
QString normal_password(const QString& typed);

/// Random capitals and digits, without those that are easily mistaken for each other.
QString random_code(int length);
/// Characters of the same kind that follow from the secret and the message, and reveal neither.
QString derived_code(const QString& secret, const QString& message, int length);

} // namespace ksw
