// Windows-1252, the code page of the tables.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace ksw {

/// Every byte has a character, so any stored text comes back byte for byte.
QString from_code_page(std::string_view bytes);
/// Throws `tables::Error`, naming the character, when the text holds one that cannot be stored.
std::string to_code_page(QStringView text);
/// The first character of the text that the code page lacks.
std::optional<QString> unstorable_character(QStringView text);
/// Capitals as the index tags make them: letter for letter, and only within the code page.
QString upper(QStringView text);

} // namespace ksw
