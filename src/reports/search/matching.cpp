// Comparing fields with typed values, over a whole table.
#include "reports/search/matching.h"

#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/tables/database.h"

namespace ksw::reports {
namespace {

/// Other users can save between two batches, and progress is shown only then.
constexpr int rows_in_a_batch = 2000;

} // namespace

QString wanted_text(const QString& typed) {
    return upper(without_trailing_blanks(typed));
}

tables::Filter date_within(const Date& field, Range<QDate> range) {
    return [field, range](const Row& row) {
        const QDate date = row[field];
        return range.from <= date && date <= range.to;
    };
}

tables::Filter text_within(const Text& field, const Range<QString>& range) {
    return [field, from = wanted_text(range.from), to = wanted_text(range.to)](const Row& row) {
        const QString text = upper(row[field]);
        return text >= from && QStringView(text).left(to.size()) <= to;
    };
}

tables::Filter begins_with(const Text& field, const QString& typed) {
    return
        [field, wanted = wanted_text(typed)](const Row& row) { return upper(row[field]).startsWith(wanted); };
}

tables::Filter contains(const Text& field, const QString& typed) {
    return
        [field, wanted = wanted_text(typed)](const Row& row) { return upper(row[field]).contains(wanted); };
}

tables::Filter is_one_of(const Text& field, const QStringList& texts) {
    QStringList wanted;
    for (const QString& text : texts)
        wanted << wanted_text(text);
    return [field, wanted](const Row& row) { return wanted.contains(upper(row[field])); };
}

std::optional<std::vector<RecordNumber>>
select_rows(const tables::Cursor& table, const tables::Filter& passes, const KeepGoing& keep_going) {
    // Reading the file from end to end and sorting the matches is several times faster than following a tag.
    // The view's filter is applied here, so that progress goes on through a long run of rows that it hides.
    const tables::Filter in_view = table.view().filter;
    tables::Cursor rows = table.clone(), keys = table.clone();
    rows.set_view({});
    const qint64 total = rows.stored_rows();
    std::vector<std::pair<std::string, RecordNumber>> matches;
    qint64 seen = 0;
    for (rows.first(); rows.has_row();) {
        if (keep_going && !keep_going(seen, total))
            return std::nullopt;
        const auto batch = rows.database().lock_for_reading();
        for (const qint64 end = seen + rows_in_a_batch; seen < end && rows.has_row(); ++seen, rows.next()) {
            if ((!in_view || in_view(rows)) && passes(rows) && keys.go(rows.record_number()))
                matches.emplace_back(keys.key(), rows.record_number());
        }
    }
    std::sort(matches.begin(), matches.end());
    std::vector<RecordNumber> selected;
    for (const auto& [key, record] : matches)
        selected.push_back(record);
    return selected;
}

} // namespace ksw::reports
