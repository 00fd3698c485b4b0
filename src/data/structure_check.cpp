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
    // Reached only by a value that none of the cases names.
    return "a field of another kind";
}

// Changes only the letters a to z, whatever the locale, and leaves digits and underscores alone.
// It serves the messages; fields are looked up by their declared names.
std::string upper(std::string_view name) {
    std::string text(name);
    std::transform(text.begin(), text.end(), text.begin(), [](char letter) {
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    });
    return text;
}

// Only 1 takes the singular: "1 decimal", but "0 decimals".
std::string counted(int number, const char* one, const char* many) {
    return std::to_string(number) + ' ' + (number == 1 ? one : many);
}

/// A hash that a folder lacks is added by the login, at the first start when nobody else has the table open.
bool is_added_by_login(std::string_view field) {
    // Goes by the field's name alone, whichever table is being checked.
    return std::any_of(password_fields.begin(), password_fields.end(), [&](const PasswordField& password) {
        return tables::same_name(password.hash.stored_name(), field);
    });
}

/// Whether one of the table's tags is made of the field, so that no tag could be built without it.
bool is_in_a_key(std::string_view table, std::string_view field) {
    const std::string name = tables::lower_name(field);
    const auto is_word_of = [&name](std::string_view key) {
        const std::string expression = tables::lower_name(key);
        // Counts whole names only. In "notedate" the name "date" is found at 4, but the letter
        // before it rules it out, and the search goes on at 8. A key may hold the name again
        // further on, so one such find does not end the search.
        for (std::size_t at = 0; (at = expression.find(name, at)) != std::string::npos; at += name.size()) {
            const std::size_t end = at + name.size();
            if ((at == 0 || !tables::is_name_letter(expression[at - 1])) &&
                (end == expression.size() || !tables::is_name_letter(expression[end])))
                return true;
        }
        return false;
    };
    // The tags are the ones that the program declares, not those found in the folder.
    const std::vector<tables::TagSpec>& tags = schema::table(table).tags;
    return std::any_of(tags.begin(), tags.end(),
                       [&](const tables::TagSpec& tag) { return is_word_of(tag.expression); });
}

// Gives a size only for text and numbers, the two types whose sizes shortfall compares.
std::string needed_kind(const tables::FieldSpec& needed) {
    return kind_of(needed.type) +
           (needed.type == tables::FieldType::text || needed.type == tables::FieldType::number
                ? " of " + counted(needed.width, "character", "characters")
                : std::string());
}

/// Empty when the stored field can hold every value of the needed one.
std::string shortfall(const tables::FieldSpec& stored, const tables::FieldSpec& needed) {
    // Each text begins with a blank, since the caller puts it straight after the field's name. The
    // type comes first because sizes of different types cannot be compared, and only the first
    // fault found is told.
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
    // A field can pass both tests above and still be too small. With 10 characters and 2 decimals
    // needed, a stored field of 10 with 4 decimals has room for 6 before them instead of 8.
    if (stored.width - stored.decimals < needed.width - needed.decimals)
        return " has room for " + counted(stored.width - stored.decimals, "character", "characters") +
               " before its decimals; Kestrowe needs " + std::to_string(needed.width - needed.decimals);
    return {};
}

} // namespace

// Walks through the declared fields, so extra fields in the stored table go unmentioned. The table
// name selects the declaration; the file name only begins each message.
std::vector<Shortfall> structure_shortfalls(std::string_view table, const tables::Structure& stored,
                                            std::string_view file) {
    std::vector<Shortfall> found;
    std::vector<std::string> missing;
    int needed_fields = 0;
    const std::string start = std::string(file) + ": ";
    for (const tables::FieldSpec& needed : schema::table(table).structure.fields()) {
        const std::string name = upper(needed.name);
        if (const auto index = stored.find(needed.name)) {
            // A narrower field still makes its keys; one of another type makes none, and its rows hold
            // values that Kestrowe never stored there.
            const tables::FieldSpec& field = stored.fields()[*index];
            // A field of the right type that is merely too small can be widened; one of another
            // type calls for a backup.
            if (const std::string fault = shortfall(field, needed); !fault.empty())
                found.push_back({start + name + fault + '.',
                                 field.type == needed.type ? tables::Cure::widen : tables::Cure::backup});
        } else if (!is_added_by_login(needed.name)) {
            // Widening can add a missing field, but not the values from which a tag's keys are
            // made, so a field used in a key calls for a backup.
            found.push_back({start + name + " is missing; Kestrowe needs " + needed_kind(needed) + '.',
                             is_in_a_key(table, needed.name) ? tables::Cure::backup : tables::Cure::widen});
            missing.push_back(name);
        }
        // Password hashes count neither as needed nor as missing, even when they are present. A
        // folder that has yet to get them is therefore not mistaken for one with a foreign table.
        needed_fields += is_added_by_login(needed.name) ? 0 : 1;
    }
    // Such a table was put in place of the right one, which no update delivers and no rebuild makes.
    if (2 * missing.size() > static_cast<std::size_t>(needed_fields)) {
        // Takes more than half: of 10 needed fields, 5 missing ones keep their own lines, while 6
        // lead here. At least one name is therefore present for the examples.
        const std::size_t named = std::min<std::size_t>(missing.size(), 3);
        std::string examples = missing[0];
        // Two names become "A and B", three "A, B and C"; further ones are only counted.
        for (std::size_t index = 1; index < named; ++index)
            examples += (index + 1 == named ? " and " : ", ") + missing[index];
        // Replaces all the lines gathered so far, those about types and widths included.
        return {{std::string(file) + " is not the table that Kestrowe keeps under that name: it lacks " +
                     std::to_string(missing.size()) + " of the " + std::to_string(needed_fields) +
                     " fields that Kestrowe stores in it, " + examples + " among them.",
                 tables::Cure::backup}};
    }
    return found;
}

// A single line that calls for a backup decides for the whole table. An empty list needs none.
bool needs_backup(const std::vector<Shortfall>& shortfalls) {
    return std::any_of(shortfalls.begin(), shortfalls.end(),
                       [](const Shortfall& shortfall) { return shortfall.cure == tables::Cure::backup; });
}

// The message holds one line for each shortfall, without a line break at either end. The cure is
// the gravest among them: widening is offered only when it mends every one.
NarrowStructure::NarrowStructure(std::string file, const std::vector<Shortfall>& shortfalls)
    : Error(std::accumulate(shortfalls.begin(), shortfalls.end(), std::string(),
                            [](std::string text, const Shortfall& line) {
                                return text.empty() ? line.text : text + '\n' + line.text;
                            })),
      file_(std::move(file)), cure_(needs_backup(shortfalls) ? tables::Cure::backup : tables::Cure::widen) {}

void require_full_structure(const tables::Database& database, std::string_view name,
                            const tables::Structure& stored) {
    const std::string file = std::string(name) + ".dbf";
    // An archived table's name carries its folder: "ksw_closed_files/auto" is declared as "auto".
    // Without a slash the search gives npos, and adding 1 wraps it to 0, which keeps the whole
    // name.
    const std::string_view table = name.substr(name.find_last_of('/') + 1);
    // The lines name the file as it lies within the data folder, while the exception also carries
    // its full path.
    if (const auto shortfalls = structure_shortfalls(table, stored, file); !shortfalls.empty())
        throw NarrowStructure(
            QDir(from_path(database.folder())).filePath(QString::fromStdString(file)).toStdString(),
            shortfalls);
}

} // namespace ksw
