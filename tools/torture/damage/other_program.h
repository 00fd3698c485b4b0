// What a plain DBF writer does to a table: it knows the header, the fields and the memo file's blocks, but
// nothing of indexes or journals, and keeps every byte that it does not understand as it found it.
#pragma once

#include "torture/damage/file_bytes.h"

namespace ksw::tools {

/// Text, numbers, dates, logicals and memos.
bool can_edit(const FieldBytes& field);

/// Appends a copy of row `model`, or a blank row when it is 0, whose first text field and memos say where
/// it came from.
void add_row(const std::filesystem::path& table, tables::RecordNumber model);
/// Writes a new value over the field's bytes; a new memo goes to the memo file's first free block.
void edit_field(const std::filesystem::path& table, tables::RecordNumber record, const std::string& field);
void delete_row(const std::filesystem::path& table, tables::RecordNumber record);
/// Adds a blank text field after the others, as such a writer does it: the table is written anew, and so is
/// its memo file, with a header of its own and each row's memos one after the other in the order of the rows.
/// The table's header keeps the bytes that the writer does not know.
void add_field(const std::filesystem::path& table, const std::string& name);
/// Gives a field another name in the table's header, and changes nothing else but the header's date.
void rename_field(const std::filesystem::path& table, const std::string& name, const std::string& new_name);

} // namespace ksw::tools
