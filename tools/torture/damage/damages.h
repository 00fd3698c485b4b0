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
    put_back_written,
    put_back_renamed,
    saved_apart,
    field_added,
    put_back_after_save,
    restored_whole,
    cut_under_desk,
    field_renamed,
};
inline constexpr std::array<std::string_view, 24> damage_kind_names{"bit flipped",
                                                                    "byte set to 00",
                                                                    "byte set to FF",
                                                                    "file cut short",
                                                                    "512 bytes zeroed",
                                                                    "row count + 1",
                                                                    "row count - 1",
                                                                    "pages swapped",
                                                                    "journal deleted",
                                                                    "journal replaced",
                                                                    "older copy",
                                                                    "older, unfinished",
                                                                    "another folder's",
                                                                    "added outside",
                                                                    "edited outside",
                                                                    "deleted outside",
                                                                    "under a desk, in place",
                                                                    "under a desk, renamed",
                                                                    "a copy saved apart",
                                                                    "field added outside",
                                                                    "put back after a save",
                                                                    "restored under desks",
                                                                    "cut under a desk",
                                                                    "field renamed outside"};

/// The field that another program adds to a table, as the engine names it.
inline constexpr std::string_view added_field_name = "addedfield";
/// The name that the same program then gives to the field that it added, as the engine names it.
inline constexpr std::string_view renamed_field_name = "renamedfld";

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
    /// The table's files as they stood after an earlier commit, put back while a desk holds a change to it;
    /// or every file of the folder as it stood then, when it is restored whole.
    std::vector<const Version*> put_back;
    /// The table's files as they stood before a colleague's save, put back after it from the undamaged
    /// folder.
    std::vector<std::filesystem::path> from_before;
    /// The folder restored whole by rename, as an archiver does, rather than written into its files.
    bool by_rename = false;

    /// "bit 3 of byte 1234 of notes.cdx"
    std::string description() const;
    /// The journal is deleted or replaced while a colleague holds the folder's write lock.
    bool needs_colleague() const {
        return kind == DamageKind::journal_deleted || kind == DamageKind::journal_replaced;
    }
    /// Done after a desk has read the table and changed a row, and before it commits.
    bool under_open_desk() const {
        return kind == DamageKind::put_back_written || kind == DamageKind::put_back_renamed ||
               kind == DamageKind::put_back_after_save || kind == DamageKind::cut_under_desk;
    }
    /// The files that a desk was refused for can be put back right, after which the desk saves again.
    bool can_be_put_right() const {
        return kind == DamageKind::put_back_written || kind == DamageKind::put_back_renamed;
    }
    /// The field that the damage adds to its table, under the name that it leaves; empty when it adds none.
    std::string added_field() const {
        return kind == DamageKind::field_added     ? std::string(added_field_name)
               : kind == DamageKind::field_renamed ? std::string(renamed_field_name)
                                                   : std::string();
    }
};

/// Those that a sweep chooses among: all, those to a file's own bytes (up to `journal_replaced`), those
/// that bring bytes of another moment, program or folder, or one kind alone.
struct Kinds {
    enum Group { all, in_place, from_elsewhere } group = all;
    std::optional<DamageKind> only;
};

/// A kind of file, then one of the files, then a damage that fits it and a place in it.
Damage choose_damage(const FolderMap& map, const std::vector<Version>& past, const Kinds& kinds,
                     std::mt19937& random);
/// Does it to the file under `folder`; the files put back from before a save come from `undamaged`.
void make_damage(const Damage& damage, const std::filesystem::path& folder,
                 const std::filesystem::path& undamaged = {});

} // namespace ksw::tools
