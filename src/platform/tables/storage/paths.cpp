// Folders copied from Windows mix the case of their names, so a name that is not there as we would write it
// is looked for in the folder's listing.
#include "platform/tables/storage/paths.h"

#include "platform/tables/format/file_access.h"
#include "platform/tables/format/names.h"

namespace ksw::tables {

// The added slashes let one search catch a bad part at the start, middle or end: "../a" becomes
// "/../a/", and an empty name becomes "//". A name like "a..b" passes.
bool stays_inside(std::string_view name) {
    const std::string framed = "/" + std::string(name) + "/";
    // The length 3 is given because the set holds a zero byte, where a plain literal would end.
    return framed.find("//") == std::string::npos && framed.find("/../") == std::string::npos &&
           framed.find_first_of(std::string_view(":\\\0", 3)) == std::string::npos;
}

// Backslashes are turned before the check, which would refuse them. "Sub\Orders.DBF" gives the
// base "sub/orders" and the rows "sub/orders.dbf"; "list.tmp" keeps its extension for the rows,
// and its memos are in "list.tmp.fpt".
TableName::TableName(std::string_view table) : base(lower_name(table)) {
    std::replace(base.begin(), base.end(), '\\', '/');
    if (base.ends_with(".dbf"))
        base.resize(base.size() - 4);
    if (!stays_inside(base))
        throw Error(in_quotes(table) + " is not the name of a table in the data folder.");
    while (base.starts_with("./"))
        base.erase(0, 2);
    // Asks the name as given, since the base has lost its ".dbf" by now: "a.b.dbf" must give the
    // rows "a.b.dbf", not "a.b".
    own_extension = path_from(base).has_extension() && !lower_name(table).ends_with(".dbf");
    rows = own_extension ? base : base + ".dbf";
    memos = base + ".fpt";
    index = base + ".cdx";
}

namespace {

// Compares part by part, not as text, so that "/data2" does not count as within "/data". The
// folder itself counts as within.
bool lies_within(const std::filesystem::path& place, const std::filesystem::path& folder) {
    auto part = place.begin();
    for (const auto& wanted : folder) {
        if (wanted.empty())
            continue; // The end of a folder's name written with a separator.
#ifdef _WIN32
        if (part == place.end() || !same_name(utf8(*part), utf8(wanted)))
#else
        if (part == place.end() || *part != wanted)
#endif
            return false;
        ++part;
    }
    return true;
}

} // namespace

// Tests each step of the way down, as a link in the middle leads out just as one at the end does.
// A link whose target is still in the folder is allowed.
void require_inside(FileSystem& files, const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path place = folder;
    std::string shown;
    std::optional<std::filesystem::path> real_folder;
    for (const auto& part : path_from(name)) {
        place /= part;
        shown += (shown.empty() ? "" : "/") + utf8(part);
        if (!files.is_link(place))
            continue;
        // Worked out at the first link only, so a name without links costs no such call.
        if (!real_folder)
            real_folder = files.real_path(folder);
        if (const auto target = files.real_path(place); !lies_within(target, *real_folder))
            throw FileFault(utf8(place), std::make_error_code(std::errc::too_many_symbolic_link_levels),
                            shown + " is a link to " + utf8(target) +
                                ", outside the data folder; nothing is written there. Put the folder or "
                                "file itself in its place in " +
                                utf8(folder.lexically_normal()) + ", from the backup.");
    }
}

void require_opened_inside(FileSystem& files, const std::filesystem::path& folder, std::string_view name,
                           File& opened) {
    require_inside(files, folder, name);
    const std::filesystem::path place = folder / path_from(name);
    // By the handle where the system says where it lies, which no swap of names can mislead; elsewhere the
    // name must still reach the very file that was opened.
    const auto real = opened.real_place();
    if (real ? lies_within(*real, files.real_path(folder))
             : files.identity(files.real_path(place)) == opened.identity())
        return;
    throw FileFault(utf8(place), std::make_error_code(std::errc::too_many_symbolic_link_levels),
                    utf8(place) +
                        " was replaced while Kestrowe opened it, by a link or another file; nothing "
                        "was read or written through it. Run " +
                        setup_command("verify", folder) +
                        ", which names what is in its place, and follow what it says.");
}

// Each folder on the way is matched in the same manner, by recursion: "sub/orders.dbf" finds
// "Sub/ORDERS.DBF". If only the last part is missing, the name returned keeps the parent's real
// case, "Sub/orders.dbf", so a file created under it joins the existing folder.
FoundName find_file(FileSystem& files, const std::filesystem::path& folder, const std::string& name) {
    if (files.exists(folder / path_from(name)))
        return {name, true};
    const std::size_t slash = name.rfind('/');
    const std::string parent =
        slash == std::string::npos ? "" : find_file(files, folder, name.substr(0, slash)).name + "/";
    // Without a slash, npos + 1 wraps to 0 and the whole name is taken.
    const std::string wanted = name.substr(slash + 1);
    for (const auto& entry : files.list(folder / path_from(parent))) {
        if (same_name(utf8(entry), wanted))
            return {parent + utf8(entry), true};
    }
    return {parent + wanted, false};
}

} // namespace ksw::tables
