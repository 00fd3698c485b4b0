// Comparing a table's stored fields with those that the program declares for it.
#include "data/structure_check.h"

#include "data/file_names.h"
#include "data/passwords.h"
#include "data/schema/catalog.h"
#include "platform/tables/format/names.h"

#include <algorithm>
#include <numeric>

namespace ksw {
namespace {

std::string kind_of(tables::FieldType type) {
    switch (type) {
    case tables::FieldType::text:
        return "a text field";
    case tables::FieldType::number:
        return "a number field";
    case tables::FieldType::date:
        return "a date field";
    case tables::FieldType::logical:
        return "a yes/no field";
    case tables::FieldType::memo:
        return "a memo field";
    }
    return "a field of another kind";
}

std::string upper(std::string_view name) {
    std::string text(name);
    std::transform(text.begin(), text.end(), text.begin(), [](char letter) {
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    });
    return text;
}

std::string counted(int number, const char* one, const char* many) {
    return std::to_string(number) + ' ' + (number == 1 ? one : many);
}

/// A hash that a folder lacks is added by the login, at the first start when nobody else has the table open.
bool is_added_by_login(std::string_view field) {
    return std::any_of(password_fields.begin(), password_fields.end(), [&](const PasswordField& password) {
        return tables::same_name(password.hash.stored_name(), field);
    });
}

/// Empty when the stored field can hold every value of the needed one.
std::string shortfall(const tables::FieldSpec& stored, const tables::FieldSpec& needed) {
    if (stored.type != needed.type)
        return " is " + kind_of(stored.type) + "; Kestrowe needs " + kind_of(needed.type);
    if (needed.type != tables::FieldType::text && needed.type != tables::FieldType::number)
        return {};
    if (stored.width < needed.width)
        return " is " + counted(stored.width, "character", "characters") + " wide; Kestrowe needs " +
               std::to_string(needed.width);
    if (stored.decimals < needed.decimals)
        return " has " + counted(stored.decimals, "decimal", "decimals") + "; Kestrowe needs " +
               std::to_string(needed.decimals);
    if (stored.width - stored.decimals < needed.width - needed.decimals)
        return " has room for " + counted(stored.width - stored.decimals, "character", "characters") +
               " before its decimals; Kestrowe needs " + std::to_string(needed.width - needed.decimals);
    return {};
}

} // namespace

std::vector<std::string> structure_shortfalls(std::string_view table, const tables::Structure& stored,
                                              std::string_view file) {
    std::vector<std::string> found;
    const std::string start = std::string(file) + ": ";
    for (const tables::FieldSpec& needed : schema::table(table).structure.fields()) {
        const std::string name = upper(needed.name);
        if (const auto index = stored.find(needed.name)) {
            if (const std::string fault = shortfall(stored.fields()[*index], needed); !fault.empty())
                found.push_back(start + name + fault + '.');
        } else if (!is_added_by_login(needed.name)) {
            found.push_back(
                start + name + " is missing; Kestrowe needs " + kind_of(needed.type) +
                (needed.type == tables::FieldType::text || needed.type == tables::FieldType::number
                     ? " of " + counted(needed.width, "character", "characters")
                     : std::string()) +
                '.');
        }
    }
    return found;
}

NarrowStructure::NarrowStructure(std::string file, const std::vector<std::string>& shortfalls)
    : Error(std::accumulate(shortfalls.begin(), shortfalls.end(), std::string(),
                            [](std::string text, const std::string& line) {
                                return text.empty() ? line : text + '\n' + line;
                            })),
      file_(std::move(file)) {}

void require_full_structure(const tables::Database& database, std::string_view name,
                            const tables::Structure& stored) {
    const std::string file = std::string(name) + ".dbf";
    const std::string_view table = name.substr(name.find_last_of('/') + 1);
    if (const auto shortfalls = structure_shortfalls(table, stored, file); !shortfalls.empty())
        throw NarrowStructure(
            QDir(from_path(database.folder())).filePath(QString::fromStdString(file)).toStdString(),
            shortfalls);
}

} // namespace ksw
