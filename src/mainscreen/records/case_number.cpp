// Counting the year's clients and seeking a free number.
#include "mainscreen/records/case_number.h"

#include "data/schema/auto.h"
#include "platform/fields/code_page.h"
#include "platform/tables/batches.h"

namespace ksw {
namespace {

constexpr int highest_running_number = 9999;

/// Keeps the live and the archived clients open, since a search may try hundreds of numbers.
class TakenNumbers {
public:
    explicit TakenNumbers(tables::Database& database) {
        for (const std::string& table : {std::string(auto_::table), archived(auto_::table)}) {
            if (database.exists(table))
                clients_.push_back(database.open(table, "casenum"));
        }
    }

    bool contain(const QString& number) {
        const std::string key = to_code_page(upper(number));
        return std::any_of(clients_.begin(), clients_.end(),
                           [&](tables::Cursor& rows) { return rows.seek(key); });
    }

private:
    std::vector<tables::Cursor> clients_;
};

} // namespace

bool is_case_number_taken(const SharedTables& tables, const QString& number) {
    return TakenNumbers(tables.database()).contain(number);
}

QString next_case_number(const SharedTables& tables, QDate today) {
    const std::int64_t count = count_in_year(tables.auto_, auto_::dateofinte.stored_name(), today.year());
    const auto lock = tables.database().lock_for_reading();
    TakenNumbers taken(tables.database());
    // Past 9999 the search goes on among the low numbers, rather than give a number twice.
    for (int step = 0; step < highest_running_number; ++step) {
        const int running_number = static_cast<int>((count + step) % highest_running_number) + 1;
        QString candidate = QString::asprintf("%02d-%04d", today.year() % 100, running_number);
        if (!taken.contain(candidate))
            return candidate;
    }
    throw tables::Error("Every case number of this year is in use.");
}

std::optional<QString> passenger_case_number(const SharedTables& tables, const QString& drivers_number) {
    for (const char letter : {'A', 'B', 'C', 'D', 'E'}) {
        if (QString candidate = drivers_number + letter; !is_case_number_taken(tables, candidate))
            return candidate;
    }
    return {};
}

} // namespace ksw
