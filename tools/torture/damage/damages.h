// The damage that a disk, a careless copy or another program does to one file of a data folder.
#pragma once

#include "torture/damage/folder_map.h"

#include <random>

namespace ksw::tools {

enum class DamageKind {
    bit_flipped,
    byte_zeroed,
    byte_filled,
    cut_short,
    page_zeroed,
    count_up,
    count_down,
    pages_swapped,
    journal_deleted,
    journal_replaced,
};
inline constexpr std::array<std::string_view, 10> damage_kind_names{
    "bit flipped",   "byte set to 00", "byte set to FF", "file cut short",  "512 bytes zeroed",
    "row count + 1", "row count - 1",  "pages swapped",  "journal deleted", "journal replaced"};

struct Damage {
    DamageKind kind = DamageKind::bit_flipped;
    MappedFile file;
    /// The byte, the page's first byte or the new length.
    std::uint64_t offset = 0;
    /// The bit, or the other page's first byte.
    std::uint64_t other = 0;
    /// Set when only the bytes of one row's fields, or of its memo's text, were hit.
    std::optional<DataRow> in_data;

    /// "bit 3 of byte 1234 of notes.cdx"
    std::string description() const;
    /// The journal is deleted or replaced while a colleague holds the folder's write lock.
    bool needs_colleague() const {
        return kind == DamageKind::journal_deleted || kind == DamageKind::journal_replaced;
    }
};

/// A kind of file, then a damage that fits it, then one of the files and a place in it.
Damage choose_damage(const FolderMap& map, std::mt19937& random);
/// Does it to the file under `folder`.
void make_damage(const Damage& damage, const std::filesystem::path& folder);

} // namespace ksw::tools
