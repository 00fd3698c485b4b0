// Argon2id, random codes and keyed codes through libsodium.
#include "data/secrets.h"

#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/tables/outcome.h"

#include <sodium.h>

namespace ksw {
namespace {

/// 32 of them, so that every byte picks one with the same chance.
constexpr std::string_view code_characters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Called before each use of the library, since sodium_init may be called again: it gives 0 the
// first time, 1 when the library is already started, and a negative number only on failure.
void start_sodium() {
    if (sodium_init() < 0)
        throw tables::Error("The password library could not be started.");
}

// One character for each byte. The 256 values of a byte divide evenly by 32, so each character
// stands for 8 of them: byte 33 gives 33 % 32 = 1, the letter B. An alphabet of another size could
// favour its first characters.
QString as_code(const std::vector<unsigned char>& bytes) {
    QString code;
    for (const unsigned char byte : bytes)
        code += QLatin1Char(code_characters[byte % code_characters.size()]);
    return code;
}

const unsigned char* bytes_of(const QByteArray& text) {
    return reinterpret_cast<const unsigned char*>(text.constData());
}

} // namespace

// Both hashing and checking pass through here. Another rule would leave the hashes already stored
// unmatched by their own passwords.
QString normal_password(const QString& typed) {
    return upper(without_trailing_blanks(typed));
}

QString hash_password(const QString& password, HashCost cost) {
    start_sodium();
    const bool minimal = cost == HashCost::minimal;
    const QByteArray text = normal_password(password).toUtf8();
    // The library ends the hash with a zero byte, at which fromLatin1 stops.
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(
            hash.data(), text.constData(), text.size(),
            minimal ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
            minimal ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw tables::Error("There is not enough memory to protect the password.");
    return QString::fromLatin1(hash.data());
}

bool matches_hash(const QString& hash, const QString& typed) {
    // Emptiness is judged after the blanks are cut, so an entry of blanks alone is refused too.
    const QByteArray text = normal_password(typed).toUtf8();
    if (hash.isEmpty() || text.isEmpty())
        return false;
    start_sodium();
    return crypto_pwhash_argon2id_str_verify(hash.toLatin1().constData(), text.constData(), text.size()) == 0;
}

QString random_code(int length) {
    start_sodium();
    std::vector<unsigned char> bytes(length);
    randombytes_buf(bytes.data(), bytes.size());
    return as_code(bytes);
}

// HMAC-SHA-256 with the secret as its key, so the same pair gives the same code each time. The
// digest has 32 bytes, and a greater length still yields 32 characters. Neither text is
// normalised: a change of case changes the code.
QString derived_code(const QString& secret, const QString& message, int length) {
    start_sodium();
    const QByteArray key = secret.toUtf8();
    const QByteArray text = message.toUtf8();
    std::vector<unsigned char> digest(crypto_auth_hmacsha256_BYTES);
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, bytes_of(key), key.size());
    crypto_auth_hmacsha256_update(&state, bytes_of(text), text.size());
    crypto_auth_hmacsha256_final(&state, digest.data());
    return as_code(digest).left(length);
}

} // namespace ksw
