// Choosing a damage, and doing it to the bytes of a file.
#include "torture/damage/damages.h"

#include "torture/damage/other_program.h"

namespace ksw::tools {
namespace {

namespace fs = std::filesystem;

// The unit in which pages are zeroed and swapped, and the most by which a file is lengthened.
constexpr std::uint64_t page_size = 512;
// One round in this many is a moving one, when the kinds asked for leave it open.
constexpr unsigned moving_share = 4;
/// A table cut under a desk loses up to this many rows' bytes; a file lengthened gains up to a page.
constexpr std::uint64_t rows_cut = 3;
/// Of a memo file, before its first block.
constexpr std::uint64_t memo_header = 512;

// `choices` must not be empty, as the remainder by zero is undefined. The result refers into the
// vector, which has to outlive it. One number is drawn for each call, so an added call shifts the
// later draws of the same seed.
template <class T>
const T& pick(const std::vector<T>& choices, std::mt19937& random) {
    return choices[random() % choices.size()];
}

// The pointers lead into the list of past versions handed to `choose_damage`, which must stay in
// place as long as a Damage made from it is used.
struct Choices {
    std::vector<DamageKind> kinds;
    /// The file's versions for each kind that takes one.
    std::map<DamageKind, std::vector<const Version*>> versions;
};

/// Those that meet a desk at work, a copy that went its own way, or another program's change of structure.
bool is_moving(DamageKind kind) {
    // Rests on the order of DamageKind: the kinds from `put_back_written` on are the moving ones,
    // so a new kind has to be put on the right side of it.
    return kind >= DamageKind::put_back_written;
}

/// A moment of the workload at which the folder stood otherwise than in the end.
bool restorable(const Version& version) {
    // Journals stand for the moments here. The final one is left out, because it would restore the
    // folder as it already is.
    return version.kind == FileKind::journal && !version.unfinished && !version.elsewhere &&
           !version.saved_apart && !version.final;
}

/// Every file of the folder as it stood after commit `commit` of the workload.
std::vector<const Version*> folder_at(const FolderMap& map, const std::vector<Version>& past, int commit) {
    // For each file the latest version not after `commit`: with versions after commits 3 and 9,
    // commit 7 takes the one after 3. Of two with the same commit, the later in the list wins. A
    // file with no version that early is left out.
    std::vector<const Version*> files;
    for (const MappedFile& file : map.files()) {
        const Version* latest = nullptr;
        for (const Version& version : past) {
            if (version.name == file.name && !version.unfinished && !version.elsewhere &&
                !version.saved_apart && version.commit <= commit &&
                (!latest || latest->commit <= version.commit))
                latest = &version;
        }
        if (latest)
            files.push_back(latest);
    }
    return files;
}

// Gathers the kinds of damage that this file can take, with the versions that some of them need,
// and at the end keeps those that `which` and `moving` allow. Each condition here guards a draw in
// `choose_damage`, which trusts that an offered kind has something to pick from.
Choices fitting(const MappedFile& file, const FolderMap& map, const std::vector<Version>& past,
                const Kinds& which, bool moving) {
    using enum DamageKind;
    Choices choices;
    std::vector<DamageKind>& kinds = choices.kinds;
    if (which.group != Kinds::from_elsewhere) {
        kinds = {bit_flipped, byte_zeroed, byte_filled, cut_short, page_zeroed};
        switch (file.kind) {
        case FileKind::table:
            kinds.push_back(count_up);
            // A table without rows has no row to take off its count.
            if (map.rows(file.table) > 0)
                kinds.push_back(count_down);
            break;
        case FileKind::index:
            // Two pages are needed, since the second is drawn with a remainder by the number of
            // pages less one.
            if (file.size >= 2 * page_size)
                kinds.push_back(pages_swapped);
            break;
        case FileKind::journal:
            kinds.insert(kinds.end(), {journal_deleted, journal_replaced});
            break;
        case FileKind::memo:
            break;
        }
    }
    // The kinds gathered so far all stay in place, so a moving round has nothing to choose from in
    // this group.
    if (which.group == Kinds::in_place)
        return moving ? Choices{} : choices;
    for (const Version& version : past) {
        // Names are compared within their folder, so another folder's journal matches the journal
        // of the same name here. A final version is passed over, since it is the file as it now
        // stands.
        if (version.name != file.name || version.final)
            continue;
        // The order of the tests decides where several flags are set: a version saved apart counts
        // as that even when it is also unfinished, and another folder's counts as that before its
        // being unfinished is looked at.
        const DamageKind kind = version.saved_apart  ? saved_apart
                                : version.elsewhere  ? other_folders
                                : version.unfinished ? older_unfinished
                                                     : older_copy;
        choices.versions[kind].push_back(&version);
    }
    // Another folder's journal only at the moment of a commit: a finished one would do nothing.
    std::erase_if(choices.versions[other_folders],
                  [](const Version* version) { return !version->unfinished; });
    for (const DamageKind kind : {older_copy, older_unfinished, other_folders}) {
        if (!choices.versions[kind].empty())
            kinds.push_back(kind);
    }
    if (file.kind == FileKind::table) {
        kinds.push_back(added_outside);
        const std::vector<FieldBytes>& fields = map.fields(file.table);
        // Deleting and editing need a row, and editing also a field that `can_edit` accepts, as
        // `choose_damage` picks one from just those.
        if (map.rows(file.table) > 0) {
            kinds.push_back(deleted_outside);
            if (std::any_of(fields.begin(), fields.end(), can_edit))
                kinds.push_back(edited_outside);
        }
    }
    if (file.kind == FileKind::table && !choices.versions[older_copy].empty()) {
        for (const DamageKind kind : {put_back_written, put_back_renamed}) {
            // Copied under the new kind as well, because `choose_damage` looks the versions up by
            // the kind that it has chosen.
            choices.versions[kind] = choices.versions[older_copy];
            kinds.push_back(kind);
        }
    }
    if (!choices.versions[saved_apart].empty())
        kinds.push_back(saved_apart);
    if (file.kind == FileKind::table) {
        kinds.push_back(field_added);
        kinds.push_back(put_back_after_save);
        kinds.push_back(field_renamed);
    }
    // A memo file has to reach beyond its header, or there would be no byte to cut and the draw of
    // the length would divide by zero.
    if ((file.kind == FileKind::table && map.row_length(file.table) > 0) ||
        (file.kind == FileKind::memo && file.size > memo_header))
        kinds.push_back(cut_under_desk);
    // Offered with a journal, though it puts back the files of the whole folder.
    if (file.kind == FileKind::journal && std::any_of(past.begin(), past.end(), restorable))
        kinds.push_back(restored_whole);
    // A kind asked for by name is kept whatever `moving` says. Otherwise the kinds on the other
    // side are dropped: without `moving`, `bit_flipped` stays and `put_back_written` goes.
    std::erase_if(
        kinds, [&](DamageKind kind) { return which.only ? kind != *which.only : is_moving(kind) != moving; });
    return choices;
}

/// The table's other files as they stood when `table` did: none where a file has not changed since.
std::vector<const Version*> companions(const Version& table, const std::vector<Version>& past) {
    // Files belong together when they share folder and stem and differ in extension. The latest
    // version of each that is not after the table's commit is taken.
    std::map<std::filesystem::path, const Version*> latest;
    for (const Version& version : past) {
        if (version.name.parent_path() != table.name.parent_path() ||
            version.name.stem() != table.name.stem() || version.name == table.name || version.unfinished ||
            version.elsewhere || version.commit > table.commit)
            continue;
        // A reference to the pointer in the map, null for a name not met before, so that the
        // assignment below changes the map's own entry.
        const Version*& found = latest[version.name];
        if (!found || found->commit <= version.commit)
            found = &version;
    }
    std::vector<const Version*> files;
    for (const auto& [name, version] : latest) {
        // Asked only once the latest is known. Passing over final versions in the loop above would
        // let an older one take their place, and the file would be put back to a state from before
        // the table's.
        if (!version->final)
            files.push_back(version);
    }
    return files;
}

} // namespace

// Reads `version`, `put_back` and the like only in the kinds for which `choose_damage` sets them;
// for the others `version` must not be followed.
std::string Damage::description() const {
    const std::string name = file.name.generic_string();
    const std::string at = " of byte " + std::to_string(offset) + " of " + name;
    switch (kind) {
    case DamageKind::bit_flipped:
        return "bit " + std::to_string(other) + at;
    case DamageKind::byte_zeroed:
        return "00 in place" + at;
    case DamageKind::byte_filled:
        return "FF in place" + at;
    case DamageKind::cut_short:
        return name + " cut to " + std::to_string(offset) + " bytes";
    case DamageKind::page_zeroed:
        return "bytes " + std::to_string(offset) + " to " + std::to_string(offset + page_size - 1) + " of " +
               name + " zeroed";
    case DamageKind::count_up:
    case DamageKind::count_down:
        return "row count of " + name + (kind == DamageKind::count_up ? " one up" : " one down");
    case DamageKind::pages_swapped:
        return "pages at bytes " + std::to_string(offset) + " and " + std::to_string(other) + " of " + name +
               " swapped";
    case DamageKind::journal_deleted:
        return name + " deleted while a colleague holds the folder";
    case DamageKind::journal_replaced:
        return name + " replaced by a copy while a colleague holds the folder";
    case DamageKind::older_copy:
        return name + " as it stood after commit " + std::to_string(version->commit) + " of the workload";
    case DamageKind::older_unfinished:
        return name + " as a desk left it that died at the moment of commit " +
               std::to_string(version->commit) + " of the workload";
    case DamageKind::other_folders:
        return name + " of another folder, as a desk left it that died at the moment of its commit " +
               std::to_string(version->commit);
    case DamageKind::added_outside:
        // Record 0 stands for a table without rows, where there is none to copy; rows are counted
        // from 1.
        return "a row added to " + name + " by another program" +
               (record > 0 ? ", as a copy of row " + std::to_string(record) : std::string());
    case DamageKind::edited_outside:
        return field + " of row " + std::to_string(record) + " of " + name + " changed by another program";
    case DamageKind::deleted_outside:
        return "row " + std::to_string(record) + " of " + name + " deleted by another program";
    case DamageKind::put_back_written:
    case DamageKind::put_back_renamed: {
        std::string files;
        // Three files read as "a, b and c", two as "a and b", and one as its name alone.
        for (const Version* file : put_back)
            files += (files.empty()             ? ""
                      : file == put_back.back() ? " and "
                                                : ", ") +
                     file->name.generic_string();
        return files + " as they stood after commit " + std::to_string(version->commit) +
               " of the workload, put back " +
               (kind == DamageKind::put_back_written ? "in place" : "by rename") +
               " while a desk holds a change to it";
    }
    case DamageKind::saved_apart:
        return name + " of a copy of the folder that saved commit " + std::to_string(version->commit) +
               " its own way, and whose desk died at its moment";
    case DamageKind::field_added:
        return "a field added to " + name + " by another program, which wrote its memo file anew";
    case DamageKind::put_back_after_save: {
        std::string files;
        for (const fs::path& file : from_before)
            files += (files.empty()                ? ""
                      : file == from_before.back() ? " and "
                                                   : ", ") +
                     file.generic_string();
        return files + " as they stood before a colleague's save, put back in place after it while a desk " +
               "holds a change to the table";
    }
    case DamageKind::restored_whole:
        return "the folder as it stood after commit " + std::to_string(version->commit) +
               " of the workload, restored whole " + (by_rename ? "by rename" : "in place") +
               " under two open desks";
    case DamageKind::cut_under_desk:
        // `offset` is the new length. For a file of 1000 bytes, 940 reads as cut by 60 bytes, and
        // 1100 as lengthened by 100.
        return name +
               (offset < file.size ? " cut by " + std::to_string(file.size - offset)
                                   : " lengthened by " + std::to_string(offset - file.size)) +
               " bytes, to " + std::to_string(offset) + ", while a desk holds a change to its table";
    case DamageKind::field_renamed:
        return "a field added to " + name +
               " by another program, and taken by repair, renamed by that program";
    }
    return name;
}

// First a group is drawn, then a file in it, then the damage and its details, in that order and
// from `random` alone. The same seed over the same folder and versions thus gives the same damage;
// another draw put in between would change what later seeds repeat.
Damage choose_damage(const FolderMap& map, const std::vector<Version>& past, const Kinds& which,
                     std::mt19937& random) {
    // A round in four meets a desk at work, a copy gone its own way or a change of structure: each of those
    // kinds as often, though only a few files can take some. The others are spread over the kinds of file.
    const bool moving =
        which.only ? is_moving(*which.only) : which.group != Kinds::in_place && random() % moving_share == 0;
    using Fitting = std::vector<std::pair<MappedFile, Choices>>;
    std::array<Fitting, file_kind_names.size()> by_file_kind;
    std::map<DamageKind, Fitting> by_damage;
    for (const MappedFile& file : map.files()) {
        Choices choices = fitting(file, map, past, which, moving);
        // An empty file is passed over, since the draws of a byte take a remainder by its size.
        if (file.size == 0 || choices.kinds.empty())
            continue;
        // Copied here and moved below, so this loop has to come first.
        for (const DamageKind kind : choices.kinds)
            by_damage[kind].emplace_back(file, choices);
        by_file_kind.at(static_cast<std::size_t>(file.kind)).emplace_back(file, std::move(choices));
    }
    // Each with the damage that it is for, when it is for one.
    std::vector<std::pair<const Fitting*, std::optional<DamageKind>>> groups;
    // In a moving round a group is the files that can take one kind of damage, so a kind that fits
    // one file comes up as often as one that fits many. Otherwise a group is the files of one
    // kind, so that many tables do not crowd out a lone journal.
    if (moving) {
        for (const auto& [kind, files] : by_damage)
            groups.emplace_back(&files, kind);
    } else {
        for (const Fitting& files : by_file_kind) {
            if (!files.empty())
                groups.emplace_back(&files, std::nullopt);
        }
    }
    Damage damage;
    const auto& [group, kind] = pick(groups, random);
    const auto& [file, choices] = pick(*group, random);
    damage.file = file;
    // The group's own kind where it has one, as its files were put there for offering it;
    // otherwise any that the file can take.
    damage.kind = kind ? *kind : pick(choices.kinds, random);
    const std::uint64_t size = damage.file.size;
    // Rounded up, so that a part of a page at the end counts: 1025 bytes make 3 pages.
    const std::uint64_t pages = (size + page_size - 1) / page_size;
    switch (damage.kind) {
    case DamageKind::bit_flipped:
        // The bit, from 0 to 7; the byte that holds it is drawn by the case below.
        damage.other = random() % 8;
        [[fallthrough]];
    case DamageKind::byte_zeroed:
    case DamageKind::byte_filled:
        damage.offset = random() % size;
        damage.in_data = map.row_at(damage.file, damage.offset, damage.offset + 1);
        break;
    case DamageKind::cut_short:
        // The new length, from 0 to one less than the size, so that at least one byte goes and the
        // file may end up empty.
        damage.offset = random() % size;
        break;
    case DamageKind::page_zeroed:
        // The remainder is taken before the product, which gives the start of a page: 0 or 512 in
        // a file of 700 bytes.
        damage.offset = random() % pages * page_size;
        // The last page may be a part of one, so the range looked at ends with the file.
        damage.in_data = map.row_at(damage.file, damage.offset, std::min(size, damage.offset + page_size));
        break;
    case DamageKind::pages_swapped:
        damage.offset = random() % pages * page_size;
        // Goes 1 to `pages - 1` pages onward and wraps round, so the two pages differ. Of 4 pages,
        // from page 3 with a remainder of 1, it comes to (3 + 1 + 1) % 4, page 1, at byte 512.
        damage.other = (damage.offset / page_size + 1 + random() % (pages - 1)) % pages * page_size;
        break;
    case DamageKind::older_copy:
    case DamageKind::older_unfinished:
    case DamageKind::other_folders:
    case DamageKind::saved_apart:
        damage.version = pick(choices.versions.at(damage.kind), random);
        break;
    case DamageKind::put_back_written:
    case DamageKind::put_back_renamed:
        // The table alone, or with its index and memo file as they stood with it.
        damage.version = pick(choices.versions.at(damage.kind), random);
        // The table stands first, its companions after it; `make_damage` puts them back in this
        // order.
        damage.put_back = {damage.version};
        if (random() % 2 == 0) {
            const std::vector<const Version*> others = companions(*damage.version, past);
            damage.put_back.insert(damage.put_back.end(), others.begin(), others.end());
        }
        break;
    case DamageKind::put_back_after_save: {
        // The table alone, or with its index and memo file.
        damage.from_before = {damage.file.name};
        if (random() % 2 == 0) {
            for (const MappedFile& other : map.files()) {
                if (other.table == damage.file.table && other.name != damage.file.name)
                    damage.from_before.push_back(other.name);
            }
        }
        break;
    }
    case DamageKind::restored_whole: {
        // Not empty, since `fitting` offers this kind only where some version is restorable.
        std::vector<const Version*> moments;
        for (const Version& version : past) {
            if (restorable(version))
                moments.push_back(&version);
        }
        damage.version = pick(moments, random);
        damage.put_back = folder_at(map, past, damage.version->commit);
        damage.by_rename = random() % 2 == 0;
        break;
    }
    case DamageKind::cut_under_desk: {
        // Cut inside the last rows or the memos, or lengthened by up to a page.
        const std::uint64_t header =
            damage.file.kind == FileKind::table ? map.first_row(damage.file.table) : memo_header;
        const std::uint64_t most = damage.file.kind == FileKind::table
                                       ? rows_cut * map.row_length(damage.file.table)
                                       : size - header;
        // One time in four the file grows by 1 to 512 bytes. Otherwise it loses at least one byte
        // and never any of its header: with a header of 100, rows of 20 and a size of 300, the
        // most is 60, and the new length falls between 240 and 299.
        damage.offset = random() % 4 == 0 ? size + 1 + random() % page_size
                                          : size - 1 - random() % std::min(most, size - header);
        break;
    }
    case DamageKind::added_outside:
    case DamageKind::edited_outside:
    case DamageKind::deleted_outside: {
        const tables::RecordNumber rows = map.rows(file.table);
        // Drawn for an added row too, as the row to copy.
        damage.record = rows > 0 ? 1 + static_cast<tables::RecordNumber>(random() % rows) : 0;
        std::vector<FieldBytes> fields = map.fields(file.table);
        // The same test as in `fitting`, so an edit that was offered finds a field here.
        std::erase_if(fields, [](const FieldBytes& field) { return !can_edit(field); });
        if (damage.kind == DamageKind::edited_outside)
            damage.field = pick(fields, random).name;
        break;
    }
    // The remaining kinds need no more than the file.
    default:
        break;
    }
    return damage;
}

// Works in two steps. The first switch does the damages that go by whole files or by another
// program's change, and returns. The others fall out of it to have the file's bytes read, altered
// in memory and written back. `undamaged` serves only for putting files back after a save.
void make_damage(const Damage& damage, const fs::path& folder, const fs::path& undamaged) {
    const fs::path file = folder / damage.file.name;
    switch (damage.kind) {
    case DamageKind::put_back_after_save:
        for (const fs::path& name : damage.from_before)
            write_file(folder / name, read_file(undamaged / name));
        return;
    case DamageKind::restored_whole:
        for (const Version* version : damage.put_back) {
            const fs::path put = folder / version->name;
            if (damage.by_rename) {
                // Written beside its target, so that the rename stays within one folder. On POSIX
                // systems a desk that has the old file open goes on with that one, while the name
                // now leads to the new file.
                const fs::path copy = put.string() + ".copy";
                write_file(copy, read_file(version->stored));
                fs::rename(copy, put);
            } else {
                // Into the file that the desks may have open, so they meet the older bytes at
                // their next read from it.
                write_file(put, read_file(version->stored));
            }
        }
        return;
    case DamageKind::field_renamed:
        // Only renames: the table must already have the field under `added_field_name`, as
        // `field_added` gives it.
        return rename_field(file, std::string(added_field_name), std::string(renamed_field_name));
    case DamageKind::journal_deleted:
        fs::remove(file);
        return;
    case DamageKind::older_copy:
    case DamageKind::older_unfinished:
    case DamageKind::other_folders:
    case DamageKind::saved_apart:
        // These kinds differ in which version was chosen, not in how it is put in place.
        return write_file(file, read_file(damage.version->stored));
    case DamageKind::put_back_written:
    case DamageKind::put_back_renamed:
        for (const Version* version : damage.put_back) {
            const fs::path put = folder / version->name;
            if (damage.kind == DamageKind::put_back_written) {
                // Into the same file, as cp does.
                write_file(put, read_file(version->stored));
            } else {
                // A new file under the old name, as mv, a sync tool or a file manager leaves it.
                const fs::path copy = put.string() + ".copy";
                write_file(copy, read_file(version->stored));
                fs::rename(copy, put);
            }
        }
        return;
    case DamageKind::field_added:
        return add_field(file, std::string(added_field_name));
    case DamageKind::added_outside:
        return add_row(file, damage.record);
    case DamageKind::edited_outside:
        return edit_field(file, damage.record, damage.field);
    case DamageKind::deleted_outside:
        return delete_row(file, damage.record);
    default:
        break;
    }
    std::string bytes = read_file(file);
    switch (damage.kind) {
    case DamageKind::bit_flipped:
        // The exclusive or always changes the byte: 41 hex with bit 1 becomes 43. Zeroing or
        // filling, by contrast, leaves a byte as it was if it already had that value. `at` throws
        // should the file be shorter than it was when the offset was drawn.
        bytes.at(damage.offset) = static_cast<char>(bytes.at(damage.offset) ^ (1 << damage.other));
        break;
    case DamageKind::byte_zeroed:
        bytes.at(damage.offset) = '\0';
        break;
    case DamageKind::byte_filled:
        bytes.at(damage.offset) = '\xFF';
        break;
    case DamageKind::cut_short:
    case DamageKind::cut_under_desk:
        // Also lengthens: an `offset` beyond the end adds zero bytes up to it.
        bytes.resize(damage.offset, '\0');
        break;
    case DamageKind::page_zeroed:
        // Held to the end of the file: in 700 bytes, the page at 512 has 188 to zero, and the
        // length stays the same.
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(damage.offset),
                    std::min(page_size, bytes.size() - damage.offset), '\0');
        break;
    case DamageKind::count_up:
    case DamageKind::count_down: {
        std::uint32_t count = 0;
        // The row count of a DBF header lies in bytes 4 to 7, lowest first, so it is put together
        // from the highest down: 2C 01 00 00 is 300. The cast to unsigned char keeps bytes from 80
        // hex up from being extended with their sign.
        for (int i = 3; i >= 0; --i)
            count = count << 8 | static_cast<unsigned char>(bytes.at(4 + i));
        // The -1 becomes the largest unsigned value, and adding it wraps round to one less.
        count += damage.kind == DamageKind::count_up ? 1 : -1;
        for (int i = 0; i < 4; ++i)
            bytes.at(4 + i) = static_cast<char>(count >> (8 * i));
        break;
    }
    case DamageKind::pages_swapped: {
        // The shorter of the two pages decides, as the last may be a part of one: in 1300 bytes,
        // swapping the pages at 0 and 1024 exchanges 276 bytes, and the rest of the first page
        // stays.
        const std::uint64_t length =
            std::min({page_size, bytes.size() - damage.offset, bytes.size() - damage.other});
        std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(damage.offset),
                         bytes.begin() + static_cast<std::ptrdiff_t>(damage.offset + length),
                         bytes.begin() + static_cast<std::ptrdiff_t>(damage.other));
        break;
    }
    case DamageKind::journal_replaced: {
        // A new file under the old name, as a restore from a backup leaves it.
        const fs::path copy = file.string() + ".copy";
        write_file(copy, bytes);
        fs::rename(copy, file);
        // Returns, since going on would write the bytes once more into the file just put in place.
        return;
    }
    default:
        break;
    }
    // Under the same name and with the altered bytes; for the kinds that do not cut or lengthen,
    // the size is unchanged.
    write_file(file, bytes);
}

} // namespace ksw::tools
