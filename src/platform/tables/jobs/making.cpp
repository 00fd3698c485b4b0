// The jobs that make, fill and drop tables.
#include "platform/tables/cursors/cursor_state.h"
#include "platform/tables/format/names.h"
#include "platform/tables/jobs/conversion.h"
#include "platform/tables/jobs/table_builder.h"
#include "platform/tables/maintenance.h"

#include <utility>

namespace ksw::tables {
namespace {

/// `alive` is called often, while the rows are read and sorted.
void visit_sorted(CursorState& source, const FieldNames& sort_by, const std::function<void()>& alive,
                  const std::function<void(const RowView&)>& visitor) {
    const auto held = source.hold();
    std::vector<std::pair<std::vector<Value>, RecordNumber>> rows;
    // The first pass keeps just the sort values and the record number of each row. The rows
    // themselves are read again by number, in sorted order, once the sort is done.
    source.visit(true, [&](const RowView& row) {
        alive();
        std::vector<Value> values;
        for (const std::string& field : sort_by)
            values.push_back(row.value(field));
        rows.emplace_back(std::move(values), row.record());
    });
    // Values are compared in the order of `sort_by`, a later field counting only when the earlier
    // ones are equal. Rows equal in all of them stay in the order in which they were visited.
    std::stable_sort(rows.begin(), rows.end(), [&alive](const auto& a, const auto& b) {
        alive();
        return a.first < b.first;
    });
    Walker walker(*source.table, source.pending);
    for (const auto& [values, record] : rows)
        visitor(walker.row(record).value());
}

} // namespace

void create_table(Database& database, std::string_view table, const Structure& structure,
                  const std::vector<TagSpec>& tags) {
    // The callback ends the rows at once, which leaves an empty table with its tags.
    create_table(database, table, structure, tags, [](Record&) { return false; });
}

void create_table(Database& database, std::string_view table, const Structure& structure,
                  const std::vector<TagSpec>& tags, const std::function<bool(Record&)>& next_row) {
    // If `next_row` throws, the destructor of `replacement` removes the files made so far.
    Replacement replacement(database, table);
    TableBuilder builder(replacement, structure, tags);
    const Record blank(structure);
    // Each call starts from a blank record, so a field that the caller leaves alone does not keep
    // the value of the row before.
    for (Record row = blank; next_row(row); row = blank) {
        // Values are handed to the builder by position, which is right only for a record of this
        // very structure. A record of another one is set aside and its values are copied into a
        // blank of ours.
        if (&row.structure() != &blank.structure()) { // The caller has assigned a record of its own.
            const Record given = std::exchange(row, blank);
            row.copy_from(given);
        }
        builder.add([&row](std::size_t field) { return row.values()[field]; });
    }
    builder.finish();
}

void copy_structure(const Cursor& source, Database& database, std::string_view table) {
    create_table(database, table, source.structure(), source.tags());
}

// The copy gets no tags. A target that this session has open is refused with `InUse` by
// `Replacement`.
void copy_rows(const Cursor& source, Database& database, std::string_view table, const FieldNames& sort_by,
               const Progress& progress) {
    Replacement replacement(database, table);
    TableBuilder builder(replacement, source.structure(), {});
    constexpr int steps_between_reports = 1000;
    const std::int64_t total = source.stored_rows();
    std::int64_t steps = 0, copied = 0;
    // Unsorted, a step is a row, so 2500 rows report 0, 1000 and 2000 copied. Sorted, reading and
    // comparing count as steps too, and the reports made then still say 0.
    const auto alive = [&] {
        if (progress && steps++ % steps_between_reports == 0)
            progress(copied, total);
    };
    const auto add = [&](const RowView& row) {
        alive();
        ++copied;
        builder.add([&row](std::size_t field) { return row.value_at(field); });
    };
    if (sort_by.empty())
        CursorState::of(source).visit(true, add);
    else
        visit_sorted(CursorState::of(source), sort_by, alive, add);
    builder.finish();
}

// An ordinary commit, so that it works while other users have the table open.
void append_from(Database& database, std::string_view table, const Cursor& source) {
    Cursor target = database.open(table);
    const std::vector<FieldSpec>& fields = target.structure().fields();
    const Conversion conversion(source.structure(), target.structure());
    // A value that cannot be converted throws out of this loop, before the commit below is
    // reached.
    CursorState::of(source).visit(true, [&](const RowView& row) {
        target.append();
        for (std::size_t field = 0; field < fields.size(); ++field)
            target.set_value(fields[field].name, conversion.value(row, field));
    });
    const Outcome outcome = target.commit();
    // This refusal is asked about first, because the test after it reports a refused commit as a
    // lock.
    if (outcome.refusal == Refusal::too_large)
        throw Error("A number does not fit the field " + in_quotes(outcome.field) + " of " +
                    in_quotes(table) + ".");
    if (!outcome)
        throw InUse("The table " + in_quotes(table) + " is locked by another user.");
}

void drop_table(Database& database, std::string_view table) {
    Replacement replacement(database, table);
    const TableName& name = replacement.name();
    // `remove` only notes the files that exist; `swap` then takes them away in one commit.
    for (const std::string& file : {name.rows, name.memos, name.index})
        replacement.remove(file);
    replacement.swap();
}

Structure read_structure(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, so the search is then made in the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const FoundName found = find_file(system_files(), folder, utf8(file.filename()));
    // The file is opened under the name that the search returned, not the one that was asked for.
    return read_header(*system_files().open(folder / path_from(found.name), OpenMode::read))
        .layout.structure();
}

} // namespace ksw::tables
