// Choosing rows from a cursor or from memory.
#include "platform/reportwriter/compose/rows.h"

namespace ksw::reportwriter {
namespace {

using tables::Cursor;

// Describes rows now and chooses them later. Each factory of `Rows` stores a function, and
// `select` runs it to make a `Selection`: a single row, records in memory, or record numbers noted
// from a cursor. The cursor kinds hand out the cursor itself as the row, so moving to another
// index changes what an earlier pointer reads. Where choosing moves the cursor, the `CursorRows`
// is made first, because its guard has to note the place and view before they change.
class OneRow final : public Selection {
public:
    explicit OneRow(const Row& row) : row_(row) {}
    std::size_t size() const override { return 1; }
    const Row* at(std::size_t /*index*/) override { return &row_; }

private:
    const Row& row_;
};

class MemoryRows final : public Selection {
public:
    explicit MemoryRows(std::shared_ptr<const std::vector<Record>> records) : records_(std::move(records)) {}
    std::size_t size() const override { return records_->size(); }
    const Row* at(std::size_t index) override { return &records_->at(index); }

private:
    std::shared_ptr<const std::vector<Record>> records_;
};

/// Rows are noted by number first, so that a run can look ahead, add up and go back.
class CursorRows final : public Selection {
public:
    explicit CursorRows(Cursor& cursor, std::vector<RecordNumber> numbers = {})
        : cursor_(cursor), guard_(cursor), numbers_(std::move(numbers)) {}

    /// From the current row on.
    void gather(std::int64_t count, const tables::Filter& where, const Progress& progress) {
        // `count` limits the rows looked at, not those kept: with a count of 3 and one row
        // rejected, two numbers are noted. A count of 0 or less notes none.
        for (std::int64_t seen = 0; seen < count && cursor_.has_row(); ++seen, cursor_.next()) {
            if (!where || where(cursor_))
                numbers_.push_back(cursor_.record_number());
            advance(progress, seen, 0);
        }
    }
    std::size_t size() const override { return numbers_.size(); }
    // The row may have gone since its number was noted, so callers must expect null. An index past
    // the end throws instead.
    const Row* at(std::size_t index) override { return cursor_.go(numbers_.at(index)) ? &cursor_ : nullptr; }

private:
    Cursor& cursor_;
    tables::CursorGuard guard_;
    std::vector<RecordNumber> numbers_;
};

constexpr std::int64_t every_row = std::numeric_limits<std::int64_t>::max();

} // namespace

// The alias is what follows the last slash, so "sales/orders" reads as "orders". The resting row
// shares ownership with an empty pointer: it points at the cursor but never deletes it, so the
// cursor must outlive these rows and their copies.
Rows::Rows(Cursor& cursor, Select select)
    : alias_(QString::fromStdString(cursor.table_name()).section('/', -1)),
      resting_row_(std::shared_ptr<const Row>(), &cursor), database_(&cursor.database()),
      select_(std::move(select)) {}

Rows Rows::current(Cursor& cursor) {
    return {cursor, [&cursor](const Progress&) { return std::make_unique<OneRow>(cursor); }};
}

Rows Rows::all(Cursor& cursor, tables::Filter where) {
    return {cursor, [&cursor, where = std::move(where)](const Progress& progress) {
                auto rows = std::make_unique<CursorRows>(cursor);
                // The guard inside `rows` already exists here; moving the cursor before making it
                // would lose the place to return to.
                cursor.first();
                rows->gather(every_row, where, progress);
                return rows;
            }};
}

Rows Rows::next(Cursor& cursor, std::int64_t count, tables::Filter where) {
    return {cursor, [&cursor, count, where = std::move(where)](const Progress& progress) {
                auto rows = std::make_unique<CursorRows>(cursor);
                // Nothing moves the cursor first, so the rows start where it stands when the run
                // selects them, not where it stood when `next` was called.
                rows->gather(count, where, progress);
                return rows;
            }};
}

Rows Rows::matching(Cursor& cursor, std::string tag, std::function<std::string()> key) {
    return {cursor, [&cursor, tag = std::move(tag), key = std::move(key)](const Progress& progress) {
                // Asked for on every selection, and before the view changes or the cursor moves,
                // so a key taken from a current row is that of the moment. An empty key gathers no
                // rows.
                const std::string wanted = key();
                auto rows = std::make_unique<CursorRows>(cursor);
                cursor.set_view({.order = tag, .range = {wanted, wanted}});
                cursor.first();
                rows->gather(wanted.empty() ? 0 : every_row, {}, progress);
                return rows;
            }};
}

Rows Rows::numbered(Cursor& cursor, std::vector<RecordNumber> numbers) {
    return {cursor, [&cursor, numbers = std::move(numbers)](const Progress&) {
                // The numbers are copied, so the same rows can be selected again.
                return std::make_unique<CursorRows>(cursor, numbers);
            }};
}

Rows Rows::of(QString alias, tables::Structure structure, std::vector<Record> records) {
    Rows rows;
    rows.alias_ = std::move(alias).toLower();
    rows.resting_row_ = std::make_shared<Record>(std::move(structure));
    // The records are shared by copies of these rows and by their selections, and stay alive until
    // the last of them is gone.
    rows.select_ = [shared = std::make_shared<const std::vector<Record>>(std::move(records))](
                       const Progress&) { return std::make_unique<MemoryRows>(shared); };
    return rows;
}

Rows Rows::as(QString alias) const {
    Rows rows = *this;
    rows.alias_ = std::move(alias).toLower();
    return rows;
}

std::unique_ptr<Selection> Rows::select(const Progress& progress) const {
    // Static because `OneRow` keeps only a reference. Default rows thus give one pass over a
    // record without fields.
    static const Record no_fields{tables::Structure()};
    return select_ ? select_(progress) : std::make_unique<OneRow>(no_fields);
}

} // namespace ksw::reportwriter
