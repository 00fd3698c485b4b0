// Folders copied from Windows mix the case of their names, so a name that is not there as we would write it
// is looked for in the folder's listing.
#include "platform/tables/storage/paths.h"

#include "platform/tables/format/file_access.h"
#include "platform/tables/format/names.h"

namespace ksw::tables {

bool stays_inside(std::string_view name) {
    const std::string framed = "/" + std::string(name) + "/";
    return framed.find("//") == std::string::npos && framed.find("/../") == std::string::npos &&
           framed.find_first_of(std::string_view(":\\\0", 3)) == std::string::npos;
}

TableName::TableName(std::string_view table) : base(lower_name(table)) {
    std::replace(base.begin(), base.end(), '\\', '/');
    if (base.ends_with(".dbf"))
        base.resize(base.size() - 4);
    if (!stays_inside(base))
        throw Error(in_quotes(table) + " is not the name of a table in the data folder.");
    while (base.starts_with("./"))
        base.erase(0, 2);
    own_extension = path_from(base).has_extension() && !lower_name(table).ends_with(".dbf");
    rows = own_extension ? base : base + ".dbf";
    memos = base + ".fpt";
    index = base + ".cdx";
}

FoundName find_file(FileSystem& files, const std::filesystem::path& folder, const std::string& name) {
    if (files.exists(folder / path_from(name)))
        return {name, true};
    const std::size_t slash = name.rfind('/');
    const std::string parent =
        slash == std::string::npos ? "" : find_file(files, folder, name.substr(0, slash)).name + "/";
    const std::string wanted = name.substr(slash + 1);
    for (const auto& entry : files.list(folder / path_from(parent))) {
        if (same_name(utf8(entry), wanted))
            return {parent + utf8(entry), true};
    }
    return {parent + wanted, false};
}

} // namespace ksw::tables
