// The jobs that rewrite a table, or its tags, from its own rows.
#include "platform/tables/format/names.h"
#include "platform/tables/jobs/conversion.h"
#include "platform/tables/jobs/table_builder.h"
#include "platform/tables/maintenance.h"

namespace ksw::tables {
namespace {

constexpr std::int64_t rows_between_reports = 1000;

/// The table is ours alone, so its rows can be read without holding up the folder.
void for_each_row(Table& table, const Progress& progress, const std::function<void(const RowView&)>& visit) {
    RowReader reader(table);
    for (RecordNumber record = 1; record <= table.rows(); ++record) {
        if (progress && record % rows_between_reports == 1)
            progress(record - 1, table.rows());
        visit({table, record, reader.read(record)});
    }
    if (progress)
        progress(table.rows(), table.rows());
}

void replace_tags(Replacement& replacement, Table& table, const std::vector<TagSpec>& tags,
                  const Progress& progress) {
    const TableName& name = replacement.name();
    // The table is stamped with the new index's save, keeping the memo file's.
    TableMoment moment = replacement.moment();
    moment.memo_save = table.moment().memo_save;
    moment.index_save = tags.empty() ? 0 : moment.save;
    // A memo file that agrees with the table is stamped too, so that one never stamped stops passing for it.
    if (table.layout().has_memos() && table.in_step() && table.moment().memo_save == 0 &&
        table.folder().find(table.file_names().memos).exists) {
        moment.memo_save = moment.save;
        replacement.patch(name.memos, {MemoMoment::offset,
                                       encode(Stamp{moment.mark, moment.save}) +
                                           MemoOrigin{moment.save, fields_print(table.layout())}.encode()});
    }
    replacement.set_moment(moment);
    if (tags.empty()) {
        replacement.remove(name.index);
    } else {
        IndexBuilder builder(table.layout(), tags,
                             [&replacement]() -> File& { return replacement.scratch(); });
        for_each_row(table, progress, [&builder](const RowView& row) { builder.add(row.bytes()); });
        builder.write_to(replacement.create(name.index),
                         {{moment.mark, moment.save}, static_cast<std::uint32_t>(table.rows())});
    }
    replacement.patch(name.rows, counts_patch(table.layout(), table.rows(), moment));
    if (table.marked_as_indexed() == tags.empty())
        replacement.patch(name.rows, flags_patch({table.layout(), !tags.empty()}));
    replacement.swap();
}

std::vector<TagSpec> tags_without(const Table& table, std::string_view name) {
    std::vector<TagSpec> tags = table.tags();
    std::erase_if(tags, [name](const TagSpec& tag) { return same_name(tag.name, name); });
    return tags;
}

/// A tag goes with a field that is dropped. One that a remaining field no longer suits stops the job.
std::vector<TagSpec> surviving_tags(Table& table, const Structure& structure) {
    std::vector<TagSpec> tags = table.tags();
    for (std::size_t field = 0; field < table.layout().field_count(); ++field) {
        if (!structure.find(table.layout().field(field).name))
            std::erase_if(tags, [&](const TagSpec& tag) { return table.tag(tag.name).key.uses(field); });
    }
    return tags;
}

} // namespace

void empty_table(Database& database, std::string_view table) {
    Replacement replacement(database, table);
    const Table& old = replacement.open_old(true);
    TableBuilder(replacement, old.layout().structure(), old.tags()).finish();
}

void pack(Database& database, std::string_view table, const Filter& keep, const Progress& progress) {
    Replacement replacement(database, table);
    Table& old = replacement.open_old(true);
    old.require_all_rows_counted();
    // New files would carry the texts of a memo file from another moment or folder as if they were the
    // table's.
    old.require_in_step();
    TableBuilder builder(replacement, old.layout().structure(), old.tags());
    for_each_row(old, progress, [&](const RowView& row) {
        if (row.is_live() && (!keep || keep(row)))
            builder.add_stored(old, row.bytes());
    });
    builder.finish();
}

void change_structure(Database& database, std::string_view table, const Structure& structure,
                      const Progress& progress) {
    Replacement replacement(database, table);
    Table& old = replacement.open_old(true);
    old.require_all_rows_counted();
    old.require_in_step();
    const Conversion conversion(old.layout().structure(), structure, true);
    TableBuilder builder(replacement, structure, surviving_tags(old, structure));
    for_each_row(old, progress, [&](const RowView& row) {
        builder.add([&](std::size_t field) { return conversion.value(row, field); }, !row.is_live());
    });
    builder.finish();
}

void add_tag(Database& database, std::string_view table, const TagSpec& tag) {
    Replacement replacement(database, table);
    Table& old = replacement.open_old(true);
    std::vector<TagSpec> tags = tags_without(old, tag.name);
    tags.push_back(tag);
    replace_tags(replacement, old, tags, {});
}

void drop_tag(Database& database, std::string_view table, std::string_view tag) {
    Replacement replacement(database, table);
    Table& old = replacement.open_old(true);
    replace_tags(replacement, old, tags_without(old, tag), {});
}

void rebuild_tags(Database& database, std::string_view table, const std::vector<TagSpec>& tags,
                  const Progress& progress) {
    Replacement replacement(database, table);
    replace_tags(replacement, replacement.open_old(false), tags, progress);
}

} // namespace ksw::tables
