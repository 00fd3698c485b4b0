// What a batch read from the journal must pass before it is done: it changes only the folder's tables,
// indexes and memo files, and only those that still carry the stamps and the bytes that it was written for.
#include "platform/tables/format/file_access.h"
#include "platform/tables/format/layout.h"
#include "platform/tables/format/names.h"
#include "platform/tables/storage/journal.h"
#include "platform/tables/storage/paths.h"

namespace ksw::tables {
namespace {

/// The kinds of file that a batch may change. Jobs build theirs aside under a name that ends in `.tmp`.
bool is_table_file(std::string_view name, bool aside) {
    std::string lower = lower_name(name);
    if (aside && !lower.ends_with(".tmp"))
        return false;
    if (aside)
        lower.resize(lower.size() - 4);
    return lower.ends_with(".dbf") || lower.ends_with(".fpt") || lower.ends_with(".cdx");
}

/// What a file's stamp says of a batch that expected another: from another folder, or another moment.
std::string why_refused(const std::string& name, std::string_view now, std::string_view before,
                        std::string_view after) {
    const Stamp stamp = decode_stamp(now);
    if (stamp.mark != decode_stamp(before).mark && stamp.mark != decode_stamp(after).mark)
        return "an unfinished save from another folder";
    if (stamp.save > decode_stamp(before).save)
        return "an unfinished save from an older copy of this folder";
    return "an unfinished save for a newer copy of " + utf8(path_from(name).filename()) +
           " than the one in the folder";
}

/// Whether a part holds, byte by byte, what it held before the save or what the save writes there; past the
/// end that the file had then, filling may stand in for the first, as a power cut leaves it.
bool holds_before_or_after(std::string_view now, std::string_view before, std::string_view after) {
    if (now.size() < before.size())
        return false;
    for (std::size_t at = 0; at < now.size(); ++at) {
        const char held = at < before.size() ? before[at] : now[at] == '\0' ? '\0' : end_of_table;
        if (now[at] != held && now[at] != after[at])
            return false;
    }
    return true;
}

/// A copy of the folder, taken whole, keeps the marks and counts its saves as the folder does: after a save
/// made in each, only the bytes show that a file went another way than the save was written for.
std::optional<std::string> saved_apart(const Batch& batch, FileSystem& files,
                                       const std::filesystem::path& folder) {
    for (const auto& [name, writes] : batch.writes) {
        const auto path = folder / path_from(name);
        if (writes.before.size() != writes.patches.size() || !files.exists(path))
            continue; // What the parts held is known only since version 4.
        const auto file = files.open(path, OpenMode::read);
        for (std::size_t at = 0; at < writes.patches.size(); ++at) {
            const Patch& patch = writes.patches[at];
            std::string now(patch.bytes.size(), '\0');
            now.resize(file->read(patch.offset, now));
            if (!holds_before_or_after(now, writes.before[at], patch.bytes))
                return "an unfinished save from a copy of this folder that was saved apart";
        }
    }
    return std::nullopt;
}

/// Why a step cannot be carried out, checked for every step before the first is done, so that a folder
/// planted where a file belongs never leaves a save half done: the file that it names for removal, if any.
struct Obstacle {
    std::string fault;
    std::optional<std::filesystem::path> in_the_way;
};

std::optional<Obstacle> obstacle(const Batch& batch, FileSystem& files, const std::filesystem::path& folder) {
    const auto folder_in_place = [&](const std::string& name) -> std::optional<Obstacle> {
        const auto path = folder / path_from(name);
        if (files.is_folder(path))
            return Obstacle{utf8(path) + " is a folder", path};
        return std::nullopt;
    };
    const auto missing_folder = [&](const std::string& name) -> std::optional<Obstacle> {
        const auto parent = (folder / path_from(name)).parent_path();
        if (!files.is_folder(parent))
            return Obstacle{"the folder " + utf8(parent) + ", which holds " + name + ", is not there", {}};
        return std::nullopt;
    };
    std::optional<Obstacle> found;
    const auto check = [&](const std::optional<Obstacle>& candidate) {
        if (!found && candidate)
            found = candidate;
    };
    for (const Batch::Expectation& expected : batch.expectations)
        check(folder_in_place(expected.name));
    for (const auto& [name, writes] : batch.writes) {
        check(missing_folder(name));
        check(folder_in_place(name));
    }
    for (const auto& [from, to] : batch.renames) {
        check(folder_in_place(from));
        check(missing_folder(to));
        check(folder_in_place(to));
    }
    for (const std::string& name : batch.removals) {
        const auto path = folder / path_from(name);
        if (files.is_folder(path) && !files.list(path).empty())
            check(Obstacle{utf8(path) + " is a folder that is not empty, which the save would remove", path});
    }
    return found;
}

} // namespace

void refuse_batch(const File& journal, const std::string& fault, const std::filesystem::path& in_the_way) {
    throw Damaged(utf8(journal.path()),
                  utf8(journal.path()) + " holds " + fault +
                      "; it was not applied. To go on without it, run " +
                      setup_command("repair", journal.path().parent_path()) +
                      ", which sets it aside and keeps a copy, and then remove the folder " +
                      utf8(in_the_way) + ", which Kestrowe never makes there.",
                  true);
}

void refuse_batch(const File& journal, const std::string& fault) {
    throw Damaged(
        utf8(journal.path()),
        utf8(journal.path()) + " holds " + fault + "; it was not applied. To go on without it, run " +
            setup_command("repair", journal.path().parent_path()) + ", which sets it aside and keeps a copy.",
        true);
}

void check_batch(const File& journal, const Batch& batch, FileSystem& files,
                 const std::filesystem::path& folder) {
    const auto refuse = [&](const std::string& fault) { refuse_batch(journal, fault); };
    const auto check_name = [&](const std::string& name, bool aside) {
        if (!is_table_file(name, aside))
            refuse("a save that would change " + name + ", which is no table, index or memo file");
        // As when the table is opened: a link that stays inside the folder is followed.
        try {
            require_inside(files, folder, name);
        } catch (const FileFault& fault) {
            refuse("a save that would change " + name + " through the symbolic link " + fault.file() +
                   ", which leads out of the folder");
        }
    };
    for (const auto& [name, writes] : batch.writes) {
        check_name(name, false);
        for (const Patch& patch : writes.patches) {
            if (patch.offset + patch.bytes.size() > max_file_size)
                refuse("a save that would make " + name + " larger than a table's file can be");
        }
    }
    for (const auto& [from, to] : batch.renames) {
        check_name(from, true);
        check_name(to, false);
    }
    for (const std::string& name : batch.removals)
        check_name(name, false);
    for (const Batch::Expectation& expected : batch.expectations)
        check_name(expected.name, false);
    if (const auto found = obstacle(batch, files, folder)) {
        const std::string fault = "an unfinished save that cannot be carried out: " + found->fault;
        if (found->in_the_way)
            refuse_batch(journal, fault, *found->in_the_way);
        refuse(fault);
    }
    for (const Batch::Expectation& expected : batch.expectations) {
        const auto path = folder / path_from(expected.name);
        if (!files.exists(path))
            continue; // The save passes it by as well.
        std::string now(expected.before.size(), '\0');
        now.resize(files.open(path, OpenMode::read)->read(expected.offset, now));
        // A cut in the middle of the write leaves some bytes of each.
        bool either = now.size() == expected.before.size();
        for (std::size_t at = 0; either && at < now.size(); ++at)
            either = now[at] == expected.before[at] || now[at] == expected.after[at];
        if (either)
            continue;
        refuse(now.size() < sizeof(Stamp)
                   ? "a save for a longer " + expected.name + " than the one in the folder"
                   : why_refused(expected.name, now, expected.before, expected.after));
    }
    if (const auto fault = saved_apart(batch, files, folder))
        refuse(*fault);
}

} // namespace ksw::tables
