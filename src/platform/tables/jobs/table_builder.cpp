// Rows and memos stream to their files; the tags are written at the end, from the keys seen on the way.
#include "platform/tables/jobs/table_builder.h"

#include "platform/tables/format/names.h"
#include "platform/tables/format/values.h"

namespace ksw::tables {

// The member order matters: index_ is built from header_.layout, so header_ has to be initialised
// before it. The index asks for scratch files through the callback.
TableBuilder::TableBuilder(Replacement& replacement, const Structure& structure,
                           const std::vector<TagSpec>& tags)
    : replacement_(replacement), header_{Layout(structure), !tags.empty()},
      index_(header_.layout, tags, [&replacement]() -> File& { return replacement.scratch(); }),
      rows_(replacement.create(replacement.name().rows)) {
    // Goes in ahead of the first row, while the row count is still unknown; finish() patches the
    // counts in.
    rows_.add(encode_header(header_));
    // Without memo fields, memos_ and memo_tail_ stay empty, and the other methods test memos_ to
    // skip all memo work.
    if (!header_.layout.has_memos()) {
        replacement.remove(replacement.name().memos);
        return;
    }
    File& file = replacement.create(replacement.name().memos);
    memos_.emplace(file).add(MemoTail::new_file_header());
    // Built after the header has been added, so that the size it is given already includes that
    // header.
    memo_tail_.emplace(file, memos_->size(), MemoHeader{0, MemoTail::usual_block_size, {}});
}

void TableBuilder::add(const std::function<Value(std::size_t)>& value_of, bool deleted) {
    row_ = header_.layout.blank_row();
    if (deleted)
        row_.front() = deleted_mark;
    // A Blank value leaves the field as blank_row() made it.
    for (std::size_t field = 0; field < header_.layout.field_count(); ++field)
        put(field, value_of(field));
    write_row();
}

// The copy keeps the deletion mark and all plain fields. Only memo fields are put again, since
// their texts get new blocks in the new memo file; without one the loop ends at once.
void TableBuilder::add_stored(Table& source, std::string_view row) {
    row_ = row;
    for (std::size_t field = 0; memos_ && field < header_.layout.field_count(); ++field) {
        if (header_.layout.field(field).type == FieldType::memo)
            put(field, source.value(row, field));
    }
    write_row();
}

// Sets one field of row_. Memo text goes to memo_tail_, and the row keeps what that returns as its
// place. Errors name row_count_ + 1, because write_row() counts a row only once it is written:
// after 4 rows, a misfit is reported in row 5.
void TableBuilder::put(std::size_t field, const Value& value) {
    const Layout& layout = header_.layout;
    const FieldSpec& spec = layout.field(field);
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (spec.type == FieldType::memo)
            layout.put(row_, field, memo_tail_->add(*text));
        else if (const auto bytes = encode_value(spec, value))
            layout.put(row_, field, *bytes);
        else
            throw Error("The text of " + in_quotes(spec.name) + " in row " + std::to_string(row_count_ + 1) +
                        " is longer than the " + std::to_string(spec.width) + " characters of the field in " +
                        replacement_.name().rows + ".");
    } else if (!std::holds_alternative<Blank>(value)) {
        const auto bytes = encode_value(spec, value);
        if (!bytes)
            throw Error("The number " + std::get<Decimal>(value).to_string() + " in row " +
                        std::to_string(row_count_ + 1) + " does not fit the field " + in_quotes(spec.name) +
                        " of " + replacement_.name().rows + ".");
        layout.put(row_, field, *bytes);
    }
}

void TableBuilder::write_row() {
    rows_.add(row_);
    index_.add(row_);
    // Taking the pending bytes after each row keeps memo texts from piling up in memory.
    if (memos_)
        memos_->add(memo_tail_->take().bytes);
    ++row_count_;
}

// Call once, after the last row. The moment is settled first, since the rows, memos and index must
// all carry the same mark and save; a companion that the table lacks is recorded as save 0. The
// swap comes last, when each file is complete.
void TableBuilder::finish() {
    TableMoment moment = replacement_.moment();
    moment.index_save = header_.has_index ? moment.save : 0;
    moment.memo_save = memos_ ? moment.save : 0;
    replacement_.set_moment(moment);
    const Stamp stamp{moment.mark, moment.save};
    // The end mark follows the last row, so it has to be added before rows_ is finished.
    rows_.add({&end_of_table, 1});
    rows_.finish(counts_patch(header_.layout, row_count_, moment));
    if (memos_)
        memos_->finish(
            memo_tail_->header_patch(stamp, MemoOrigin{moment.save, fields_print(header_.layout)}));
    if (header_.has_index)
        index_.write_to(replacement_.create(replacement_.name().index),
                        {stamp, static_cast<std::uint32_t>(row_count_)});
    else
        replacement_.remove(replacement_.name().index);
    replacement_.swap();
}

} // namespace ksw::tables
