// Comparing fields with typed values, over a whole table.
#include "reports/search/matching.h"

#include "platform/fields/code_page.h"
#include "platform/fields/display.h"

namespace ksw::reports {

tables::Filter date_within(const Date& field, Range<QDate> range) {
    return [field, range](const Row& row) {
        const QDate date = row[field];
        return range.from <= date && date <= range.to;
    };
}

tables::Filter text_within(const Text& field, const Range<QString>& range) {
    return [field, from = comparable(range.from), to = comparable(range.to)](const Row& row) {
        const QString text = upper(row[field]);
        return text >= from && QStringView(text).left(to.size()) <= to;
    };
}

tables::Filter begins_with(const Text& field, const QString& typed) {
    return
        [field, wanted = comparable(typed)](const Row& row) { return upper(row[field]).startsWith(wanted); };
}

tables::Filter contains(const Text& field, const QString& typed) {
    return [field, wanted = comparable(typed)](const Row& row) { return upper(row[field]).contains(wanted); };
}

tables::Filter is_one_of(const Text& field, const QStringList& texts) {
    QStringList wanted;
    for (const QString& text : texts)
        wanted << comparable(text);
    return [field, wanted](const Row& row) { return wanted.contains(upper(row[field])); };
}

std::optional<std::vector<RecordNumber>>
select_rows(const tables::Cursor& table, const tables::Filter& passes, const KeepGoing& keep_going) {
    // Reading the file from end to end and sorting the matches is several times faster than following a tag.
    // The view's filter is applied here, so that progress goes on through a long run of rows that it hides.
    const tables::Filter in_view = table.view().filter;
    tables::Cursor rows = table.clone(), keys = table.clone();
    rows.set_view({});
    std::vector<std::pair<std::string, RecordNumber>> matches;
    const auto select = [&](const tables::Cursor& row) {
        if ((!in_view || in_view(row)) && passes(row) && keys.go(row.record_number()))
            matches.emplace_back(keys.key(), row.record_number());
    };
    if (!visit_in_batches(rows, select, keep_going))
        return std::nullopt;
    std::sort(matches.begin(), matches.end());
    std::vector<RecordNumber> selected;
    for (const auto& [key, record] : matches)
        selected.push_back(record);
    return selected;
}

} // namespace ksw::reports
