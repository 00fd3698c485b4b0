// The damage that a disk, a careless copy or another program does to one file of a data folder.
#pragma once

#include "torture/damage/history.h"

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
    // Those from here on bring bytes of another moment, program or folder.
    older_copy,
    older_unfinished,
    other_folders,
    added_outside,
    edited_outside,
    deleted_outside,
};
inline constexpr std::array<std::string_view, 16> damage_kind_names{
    "bit flipped",      "byte set to 00",   "byte set to FF", "file cut short",
    "512 bytes zeroed", "row count + 1",    "row count - 1",  "pages swapped",
    "journal deleted",  "journal replaced", "older copy",     "older, unfinished",
    "another folder's", "added outside",    "edited outside", "deleted outside"};

struct Damage {
    DamageKind kind = DamageKind::bit_flipped;
    MappedFile file;
    /// The byte, the page's first byte or the new length.
    std::uint64_t offset = 0;
    /// The bit, or the other page's first byte.
    std::uint64_t other = 0;
    /// Set when only the bytes of one row's fields, or of its memo's text, were hit.
    std::optional<DataRow> in_data;
    /// The file that takes the damaged one's place.
    const Version* version = nullptr;
    /// The row that another program copied, changed or deleted, and the field that it changed.
    tables::RecordNumber record = 0;
    std::string field;

    /// "bit 3 of byte 1234 of notes.cdx"
    std::string description() const;
    /// The journal is deleted or replaced while a colleague holds the folder's write lock.
    bool needs_colleague() const {
        return kind == DamageKind::journal_deleted || kind == DamageKind::journal_replaced;
    }
};

/// Those that a sweep chooses among: all, those to a file's own bytes (up to `journal_replaced`), or those
/// that bring bytes of another moment, program or folder.
enum class Kinds { all, in_place, from_elsewhere };

/// A kind of file, then one of the files, then a damage that fits it and a place in it.
Damage choose_damage(const FolderMap& map, const std::vector<Version>& past, Kinds kinds,
                     std::mt19937& random);
/// Does it to the file under `folder`.
void make_damage(const Damage& damage, const std::filesystem::path& folder);

} // namespace ksw::tools
