// Windows-1252 is Latin-1 but for the 32 codes from 0x80.
#include "platform/fields/code_page.h"

#include "platform/tables/outcome.h"

namespace ksw {
namespace {

// Translates between UTF-16 and single bytes through one table for the codes from 0x80 to 0x9F;
// the rest map to themselves. byte_of alone decides what can be stored, so to_code_page,
// unstorable_character and upper agree on it.
constexpr unsigned first_special = 0x80;
// The five codes that the code page leaves unassigned stand for themselves.
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// A character's index is its byte less 0x80, so one missing would shift all those after it.
static_assert(specials.size() == 32);

std::optional<char> byte_of(QChar character) {
    const char16_t code = character.unicode();
    // U+0080 to U+009F go on to the table: U+0081 is found there, U+0080 is not, as its byte
    // belongs to the euro sign.
    if (code < first_special || (code >= first_special + specials.size() && code <= 0xFF))
        return static_cast<char>(code);
    const std::size_t index = specials.find(code);
    if (index == std::u16string_view::npos)
        return std::nullopt;
    return static_cast<char>(first_special + index);
}

} // namespace

QString from_code_page(std::string_view bytes) {
    QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    for (QChar& character : text) {
        // Unsigned, so a code below 0x80 wraps round to a huge index and is left alone; 0x93 gives
        // 19, the opening double quote.
        const unsigned index = character.unicode() - first_special;
        if (index < specials.size())
            character = specials[index];
    }
    return text;
}

std::string to_code_page(QStringView text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text) {
        const auto byte = byte_of(character);
        if (!byte) {
            const QString lacking = unstorable_character(text).value_or(character);
            throw tables::Error("The character \"" + lacking.toStdString() + "\" cannot be stored.");
        }
        bytes += *byte;
    }
    return bytes;
}

std::optional<QString> unstorable_character(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is returned whole, so that a message can show the character.
        if (!byte_of(text[i]))
            return text.mid(i, text[i].isHighSurrogate() ? 2 : 1).toString();
    }
    return std::nullopt;
}

QString upper(QStringView text) {
    QString result = text.toString();
    for (QChar& character : result) {
        // The capital of "µ" is a Greek letter outside the code page, so "µ" stays.
        const QChar capital = character.toUpper();
        if (byte_of(capital))
            character = capital;
    }
    return result;
}

} // namespace ksw
