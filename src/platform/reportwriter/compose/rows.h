// The rows that a report, or a list inside it, runs over.
#pragma once

#include "platform/fields/field.h"
#include "platform/reportwriter/progress.h"
#include "platform/tables/cursor.h"

namespace ksw::reportwriter {

/// The rows as they were chosen when the run came to them. Destroying it gives a cursor its place back.
class Selection {
public:
    virtual ~Selection() = default;
    virtual std::size_t size() const = 0;
    /// Moves there. Nothing when another user has deleted that row meanwhile.
    virtual const Row* at(std::size_t index) = 0;
};

/// A description of rows; nothing is read until the report runs. A cursor must outlive it. The run moves
/// that very cursor, so its related tables follow, and puts it back afterwards.
class Rows {
public:
    /// One pass of the layout over the tables as they stand.
    Rows() = default;

    static Rows current(tables::Cursor& cursor);
    /// The cursor's view, in its order.
    static Rows all(tables::Cursor& cursor, tables::Filter where = {});
    /// `count` rows from the current one on, less those that `where` rejects.
    static Rows next(tables::Cursor& cursor, std::int64_t count, tables::Filter where = {});
    /// The rows whose key in `tag` begins with what `key` gives at the time; none for an empty key.
    static Rows matching(tables::Cursor& cursor, std::string tag, std::function<std::string()> key);
    /// Rows that were chosen beforehand, in that order.
    static Rows numbered(tables::Cursor& cursor, std::vector<RecordNumber> numbers);
    /// A work list made in memory. Every record has that structure.
    static Rows of(QString alias, tables::Structure structure, std::vector<Record> records);

    /// The name by which a layout reads these rows: a cursor's table name, unless `as` gave another.
    const QString& alias() const { return alias_; }
    [[nodiscard]] Rows as(QString alias) const;

    /// What the alias reads as outside the run. Null for the default.
    const Row* resting_row() const { return resting_row_.get(); }
    /// Null when the rows lie in memory.
    tables::Database* database() const { return database_; }
    std::unique_ptr<Selection> select(const Progress& progress) const;

private:
    using Select = std::function<std::unique_ptr<Selection>(const Progress&)>;
    Rows(tables::Cursor& cursor, Select select);

    QString alias_;
    std::shared_ptr<const Row> resting_row_;
    tables::Database* database_ = nullptr;
    Select select_;
};

} // namespace ksw::reportwriter
