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
/// What mends a fault: a new index file, taking back the whole rows that lie past the header's count, a
/// wider structure from the table's own program (for a table that is sound but narrower than that program
/// needs; the engine itself never names this cure), nothing but a copy of the files from before the damage,
/// since any other mending would be a guess,
/// a journal's unfinished save set aside, for one from another folder or moment, which must not be done here,
/// the newer version of the program that wrote the folder, which this one must not touch, a table stamped
/// afresh with its companions, for one whose count of saves has run out, or taking files of other moments as
/// they are (`take_as_it_is`, or a count cut back to the rows that the file holds), where the backup holds
/// nothing newer.
enum class Cure {
    rebuild_tags,
    take_back_rows,
    widen,
    backup,
    set_aside,
    newer_program,
    stamp_afresh,
    take_as_it_is
};
struct Fault {
    std::string text;
    Cure cure;
};
/// What mends the damage that an error of a table's files reports; `backup` for an error of another kind.
Cure cure_for(const Error& error);

/// Checks every tag and memo against the rows, and that no rows lie past the header's count. One sentence
/// for each fault; none for a sound table.
std::vector<Fault> find_faults(Database& database, std::string_view table);
/// The sentences of `find_faults`.
std::vector<std::string> verify(Database& database, std::string_view table);

/// Marks as finished the journal's unfinished save when it is one that must not be done here, since it
/// belongs to another folder or to another moment of the files that it would change, keeping a copy of the
/// journal beside it. Returns the copy's name, or nothing when the journal held no such save.
std::optional<std::string> set_aside_journal(Database& database);

/// Stamps a table that no save has stamped yet, with its index and memo file as they are, so that a file of
/// another moment or folder shows against them from now on. Returns whether it was unstamped.
bool stamp_table(Database& database, std::string_view table);

/// For a table whose count of saves has reached its largest value: stamps it with a new mark and its first
/// save, with its index and memo file as they are, so that it takes saves again. Returns whether it had run
/// out. Throws as an open would for companions out of step with it.
bool stamp_afresh(Database& database, std::string_view table);

/// What `take_as_it_is` found and took.
struct TakenAsItIs {
    bool older_than_record = false; ///< The journal recorded a later save of the table.
    bool older_than_index = false;  ///< Its index holds later saves; rebuild the tags afterwards.
    bool older_than_memos = false;  ///< Its memo file holds later saves, of texts only added since.
    bool memos_older = false;       ///< Its memo file was older; the table has a new mark from now on.
    bool memos_rewritten = false;   ///< Another program wrote the memo file anew with the table.
    bool fields_changed = false;    ///< Another program changed the table's fields alone, as a rename does.
    /// The memos that an older memo file did not hold, now empty: the row and the field.
    std::vector<std::pair<RecordNumber, std::string>> emptied{};

    explicit operator bool() const {
        return older_than_record || older_than_index || older_than_memos || memos_older || memos_rewritten ||
               fields_changed;
    }
};
/// For a table whose files are each sound but of other moments, as when some were put back from a copy on
/// purpose or the newer ones are lost, where taking them as they are loses nothing more: a table older than
/// the journal records or than its index; a table older than its memo file, where texts have only been added
/// to that since; a memo file older than its table, whose texts the rows point to or lie past its end (those
/// memos are emptied, and the table gets a new mark, so that no file of the copy that was lost, put back
/// later, can pass for one of it); a memo file that another program wrote anew with the table, holding a text
/// wherever a row points; a memo file whose table's fields another program changed in its header alone (a
/// rename), where a text of it begins wherever a row points. Records each as the table's own, and its next
/// saves past every save of the lost copy. Does nothing to files that cannot be taken so. Rebuild the tags
/// afterwards.
TakenAsItIs take_as_it_is(Database& database, std::string_view table);

/// Throws what a save would meet first when a file of the table is out of step with the others (`Damaged`,
/// naming the file and its cure); nothing when they agree. A read goes on meanwhile, and shows each row's own
/// texts or throws.
void require_in_step(Database& database, std::string_view table);
/// The memos that rows point to past the end of the memo file, as in one older than the table: the row and
/// the field.
std::vector<std::pair<RecordNumber, std::string>> lost_memos(Database& database, std::string_view table);

/// What `take_back_rows` did.
struct TakenBack {
    std::int64_t missing = 0;     ///< Rows that the header counted past the end of the file, now uncounted.
    std::uint64_t part_cut = 0;   ///< The bytes of a row cut short at the end of such a file, now filling.
    std::int64_t rows = 0;        ///< Rows past the old count that are now counted.
    std::uint64_t bytes_left = 0; ///< What still lies past the count, besides end marks and filling.
    std::string why_left{};       ///< Why the first of those bytes could not be taken back.
};
/// Counts the whole rows past the header's count that are well-formed: marked live or deleted, with every
/// field readable as its type, memos included. It stops at the first that is not, since a count takes in
/// rows only from the front. A header that counts more rows than the file holds is brought back to the
/// whole rows that it does hold, and the part of a row that follows them is made filling. The tags are left
/// as they were: rebuild them afterwards. Takes the table exclusively, as the other jobs do.
TakenBack take_back_rows(Database& database, std::string_view table);

} // namespace ksw::tables
