// A real folder with a small table in it, and two users.
#pragma once

#include "platform/tables/maintenance.h"
#include "support/disk/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <random>

namespace ksw::tables {

using namespace std::string_literals;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The result is unwrapped unchecked, so pass only text that parses, such as "-12.5".
inline Decimal number(std::string_view text) {
    return Decimal::parse(text).value();
}

// Works for fields whose value is a string, text and memo alike. For a date or a number std::get
// throws.
inline std::string text(const Row& row, std::string_view field = "name") {
    return std::get<std::string>(row.value(field));
}

/// The names in the view, without moving the cursor.
inline std::string names(const Cursor& cursor) {
    std::string all;
    // A mirror shares the cursor's pending rows, so the list includes what is not yet committed.
    Cursor mirror = cursor.mirror();
    for (const Row& row : mirror)
        all += (all.empty() ? "" : " ") + text(row);
    return all;
}

// The row stays pending, with a blank id, until the caller commits or reverts it.
inline void add(Cursor& cursor, const std::string& name) {
    cursor.append();
    cursor.set_value("name", name);
}

// Only Error and what derives from it is caught; any other exception passes through and fails the
// test.
inline std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

// Read as binary, so that Windows does not translate line ends. A file that cannot be opened gives
// an empty string, just as an empty one does.
inline std::string contents(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Truncates and refills the existing file, which is closed again on return. A failure to open or
// write is not reported.
inline void overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The bytes of some of a folder's files, by name.
using Files = std::map<std::string, std::string>;

/// How a copy is put back over a folder's files: written over them, as `cp` does, or renamed into place.
enum class Way { in_place, by_rename };

inline const char* way_name(Way way) {
    return way == Way::in_place ? "InPlace" : "ByRename";
}

// GoogleTest finds this by the argument's namespace, so it must stay beside Way for failures to
// show the name.
inline void PrintTo(Way way, std::ostream* out) {
    *out << way_name(way);
}

inline void put_back(const std::filesystem::path& folder, const Files& files, Way way) {
    for (const auto& [name, bytes] : files) {
        if (way == Way::in_place) {
            overwrite(folder / name, bytes);
            continue;
        }
        // The copy is finished under another name first, so the rename swaps in a whole file. The
        // files still change one at a time, in order of name.
        overwrite(folder / (name + ".new"), bytes);
        std::filesystem::rename(folder / (name + ".new"), folder / name);
    }
}

inline const Structure people_fields({{"name", FieldType::text, 30},
                                      {"id", FieldType::text, 4},
                                      {"born", FieldType::date},
                                      {"owed", FieldType::number, 7, 2},
                                      {"open", FieldType::logical},
                                      {"notes", FieldType::memo}});
// The name key ignores case and puts people of the same name in order of birth. The name fills its
// 30 places, so Smith is followed by 25 blanks before the date.
inline const std::vector<TagSpec> people_tags{
    {"name", "UPPER(name)+DTOS(born)"}, {"id", "id"}, {"born", "born"}, {"owed", "owed"}};

class TablesTest : public ::testing::Test {
protected:
    TablesTest() {
        // With no retries, a lock held by the other user is reported at once, without a wait.
        me.set_retries(0);
        other.set_retries(0);
    }

    /// Their ids are "1", "2" and so on.
    void make(std::string_view table, const std::vector<std::string>& people) {
        // The name is read before the count goes up and the id after, so people[0] gets the id
        // "1". Ids have room for four characters, hence at most 9999 rows.
        std::size_t count = 0;
        create_table(me, table, people_fields, people_tags, [&](Record& row) {
            if (count == people.size())
                return false;
            row.set_value("name", people[count]);
            row.set_value("id", std::to_string(++count));
            return true;
        });
    }

    // Members are destroyed in reverse order, so both databases close before the folder goes. Keep
    // this one first.
    testing::TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path;
    Database me{folder};
    Database other{folder};
};

} // namespace ksw::tables
