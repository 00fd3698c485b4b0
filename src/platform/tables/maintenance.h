// Whole-table work. Each job builds its files aside and swaps them in, so a failure leaves the old ones.
//
// A job that replaces a table takes it exclusively first, and throws `InUse` while any cursor, this
// user's included, has it open.
#pragma once

#include "platform/tables/database.h"

#include <span>

namespace ksw::tables {

/// Called now and then during a long job.
using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

/// Replaces a table of that name.
void create_table(Database& database, std::string_view table, const Structure& structure,
                  const std::vector<TagSpec>& tags = {});
/// The fast way to fill a new table: `next_row` fills in the blank record, or returns false at the end.
void create_table(Database& database, std::string_view table, const Structure& structure,
                  const std::vector<TagSpec>& tags, const std::function<bool(Record&)>& next_row);
/// An empty table with the fields and tags of `source`.
void copy_structure(const Cursor& source, Database& database, std::string_view table);
/// The rows of the source's view, in its order or sorted on `sort_by`; without tags.
void copy_rows(const Cursor& source, Database& database, std::string_view table,
               const FieldNames& sort_by = {}, const Progress& progress = {});
/// Adds the rows of the source's view to `table`, matching fields by name.
void append_from(Database& database, std::string_view table, const Cursor& source);
void drop_table(Database& database, std::string_view table);

void empty_table(Database& database, std::string_view table);
/// Drops deleted rows, rows that `keep` rejects, and dead memo space, and rebuilds the tags.
void pack(Database& database, std::string_view table, const Filter& keep = {}, const Progress& progress = {});
/// Keeps rows, memos, record numbers, and the tags whose fields remain. Fields are matched by name; a
/// number or a live row's text that would no longer fit throws `Error`.
void change_structure(Database& database, std::string_view table, const Structure& structure,
                      const Progress& progress = {});

/// Replaces a tag of that name.
void add_tag(Database& database, std::string_view table, const TagSpec& tag);
void drop_tag(Database& database, std::string_view table, std::string_view tag);
/// Writes a new index file with exactly these tags, without reading the old one, which may be damaged or
/// missing.
void rebuild_tags(Database& database, std::string_view table, const std::vector<TagSpec>& tags,
                  const Progress& progress = {});

/// The fields of any table file, read without a lock and without writing anything near it.
Structure read_structure(const std::filesystem::path& file);
/// Checks every tag and memo against the rows. One sentence for each fault; none for a sound table.
std::vector<std::string> verify(Database& database, std::string_view table);

} // namespace ksw::tables
