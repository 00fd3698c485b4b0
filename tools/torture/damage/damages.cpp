// Choosing a damage, and doing it to the bytes of a file.
#include "torture/damage/damages.h"

#include <fstream>

namespace ksw::tools {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t page_size = 512;

std::vector<DamageKind> fitting(const MappedFile& file, const FolderMap& map) {
    using enum DamageKind;
    std::vector<DamageKind> kinds{bit_flipped, byte_zeroed, byte_filled, cut_short, page_zeroed};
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
    return kinds;
}

template <class T>
const T& pick(const std::vector<T>& choices, std::mt19937& random) {
    return choices[random() % choices.size()];
}

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("Cannot damage " + file.string() + ".");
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
    }
    return name;
}

Damage choose_damage(const FolderMap& map, std::mt19937& random) {
    std::array<std::vector<MappedFile>, file_kind_names.size()> by_kind;
    for (const MappedFile& file : map.files()) {
        if (file.size > 0)
            by_kind.at(static_cast<std::size_t>(file.kind)).push_back(file);
    }
    std::vector<FileKind> kinds;
    for (std::size_t kind = 0; kind < by_kind.size(); ++kind) {
        if (!by_kind.at(kind).empty())
            kinds.push_back(static_cast<FileKind>(kind));
    }
    Damage damage;
    damage.file = pick(by_kind.at(static_cast<std::size_t>(pick(kinds, random))), random);
    damage.kind = pick(fitting(damage.file, map), random);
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
    default:
        break;
    }
    return damage;
}

void make_damage(const Damage& damage, const fs::path& folder) {
    const fs::path file = folder / damage.file.name;
    if (damage.kind == DamageKind::journal_deleted) {
        fs::remove(file);
        return;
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
    case DamageKind::journal_deleted:
        break;
    }
    write_file(file, bytes);
}

} // namespace ksw::tools
