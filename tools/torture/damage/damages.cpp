// Choosing a damage, and doing it to the bytes of a file.
#include "torture/damage/damages.h"

#include "torture/damage/other_program.h"

namespace ksw::tools {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t page_size = 512;

template <class T>
const T& pick(const std::vector<T>& choices, std::mt19937& random) {
    return choices[random() % choices.size()];
}

struct Choices {
    std::vector<DamageKind> kinds;
    /// The file's versions for each kind that takes one.
    std::map<DamageKind, std::vector<const Version*>> versions;
};

Choices fitting(const MappedFile& file, const FolderMap& map, const std::vector<Version>& past, Kinds which) {
    using enum DamageKind;
    Choices choices;
    std::vector<DamageKind>& kinds = choices.kinds;
    if (which != Kinds::from_elsewhere) {
        kinds = {bit_flipped, byte_zeroed, byte_filled, cut_short, page_zeroed};
        switch (file.kind) {
        case FileKind::table:
            kinds.push_back(count_up);
            if (map.rows(file.table) > 0)
                kinds.push_back(count_down);
            break;
        case FileKind::index:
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
    if (which == Kinds::in_place)
        return choices;
    for (const Version& version : past) {
        if (version.name == file.name)
            choices
                .versions[version.elsewhere    ? other_folders
                          : version.unfinished ? older_unfinished
                                               : older_copy]
                .push_back(&version);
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
        if (map.rows(file.table) > 0) {
            kinds.push_back(deleted_outside);
            if (std::any_of(fields.begin(), fields.end(), can_edit))
                kinds.push_back(edited_outside);
        }
    }
    return choices;
}

} // namespace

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
        return "a row added to " + name + " by another program" +
               (record > 0 ? ", as a copy of row " + std::to_string(record) : std::string());
    case DamageKind::edited_outside:
        return field + " of row " + std::to_string(record) + " of " + name + " changed by another program";
    case DamageKind::deleted_outside:
        return "row " + std::to_string(record) + " of " + name + " deleted by another program";
    }
    return name;
}

Damage choose_damage(const FolderMap& map, const std::vector<Version>& past, Kinds which,
                     std::mt19937& random) {
    std::array<std::vector<std::pair<MappedFile, Choices>>, file_kind_names.size()> by_kind;
    for (const MappedFile& file : map.files()) {
        Choices choices = fitting(file, map, past, which);
        if (file.size > 0 && !choices.kinds.empty())
            by_kind.at(static_cast<std::size_t>(file.kind)).emplace_back(file, std::move(choices));
    }
    std::vector<FileKind> kinds;
    for (std::size_t kind = 0; kind < by_kind.size(); ++kind) {
        if (!by_kind.at(kind).empty())
            kinds.push_back(static_cast<FileKind>(kind));
    }
    Damage damage;
    const auto& [file, choices] = pick(by_kind.at(static_cast<std::size_t>(pick(kinds, random))), random);
    damage.file = file;
    damage.kind = pick(choices.kinds, random);
    const std::uint64_t size = damage.file.size;
    const std::uint64_t pages = (size + page_size - 1) / page_size;
    switch (damage.kind) {
    case DamageKind::bit_flipped:
        damage.other = random() % 8;
        [[fallthrough]];
    case DamageKind::byte_zeroed:
    case DamageKind::byte_filled:
        damage.offset = random() % size;
        damage.in_data = map.row_at(damage.file, damage.offset, damage.offset + 1);
        break;
    case DamageKind::cut_short:
        damage.offset = random() % size;
        break;
    case DamageKind::page_zeroed:
        damage.offset = random() % pages * page_size;
        damage.in_data = map.row_at(damage.file, damage.offset, std::min(size, damage.offset + page_size));
        break;
    case DamageKind::pages_swapped:
        damage.offset = random() % pages * page_size;
        damage.other = (damage.offset / page_size + 1 + random() % (pages - 1)) % pages * page_size;
        break;
    case DamageKind::older_copy:
    case DamageKind::older_unfinished:
    case DamageKind::other_folders:
        damage.version = pick(choices.versions.at(damage.kind), random);
        break;
    case DamageKind::added_outside:
    case DamageKind::edited_outside:
    case DamageKind::deleted_outside: {
        const tables::RecordNumber rows = map.rows(file.table);
        damage.record = rows > 0 ? 1 + static_cast<tables::RecordNumber>(random() % rows) : 0;
        std::vector<FieldBytes> fields = map.fields(file.table);
        std::erase_if(fields, [](const FieldBytes& field) { return !can_edit(field); });
        if (damage.kind == DamageKind::edited_outside)
            damage.field = pick(fields, random).name;
        break;
    }
    default:
        break;
    }
    return damage;
}

void make_damage(const Damage& damage, const fs::path& folder) {
    const fs::path file = folder / damage.file.name;
    switch (damage.kind) {
    case DamageKind::journal_deleted:
        fs::remove(file);
        return;
    case DamageKind::older_copy:
    case DamageKind::older_unfinished:
    case DamageKind::other_folders:
        return write_file(file, read_file(damage.version->stored));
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
        bytes.at(damage.offset) = static_cast<char>(bytes.at(damage.offset) ^ (1 << damage.other));
        break;
    case DamageKind::byte_zeroed:
        bytes.at(damage.offset) = '\0';
        break;
    case DamageKind::byte_filled:
        bytes.at(damage.offset) = '\xFF';
        break;
    case DamageKind::cut_short:
        bytes.resize(damage.offset);
        break;
    case DamageKind::page_zeroed:
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(damage.offset),
                    std::min(page_size, bytes.size() - damage.offset), '\0');
        break;
    case DamageKind::count_up:
    case DamageKind::count_down: {
        std::uint32_t count = 0;
        for (int i = 3; i >= 0; --i)
            count = count << 8 | static_cast<unsigned char>(bytes.at(4 + i));
        count += damage.kind == DamageKind::count_up ? 1 : -1;
        for (int i = 0; i < 4; ++i)
            bytes.at(4 + i) = static_cast<char>(count >> (8 * i));
        break;
    }
    case DamageKind::pages_swapped: {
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
        return;
    }
    default:
        break;
    }
    write_file(file, bytes);
}

} // namespace ksw::tools
