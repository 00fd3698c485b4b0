// Reading and extending the list of passengers.
#include "clientpages/records/passenger_list.h"

#include "data/client.h"
#include "data/passenger_lines.h"
#include "data/schema/auto.h"
#include "data/standard_values.h"
#include "platform/fields/code_page.h"
#include "platform/fields/display.h"
#include "platform/tables/database.h"

#include <QRegularExpression>

namespace ksw {
namespace {

QString compact(QString names) {
    // "De La Cruz" becomes "DELACRUZ", so differences in spacing and case do not prevent a match.
    return upper(names.remove(' '));
}

} // namespace

QStringList passenger_name_lines(const QString& list) {
    QStringList names;
    // Splitting at either character copes with any mix of line ends in a list edited by hand. A CR
    // and LF pair also yields an empty piece between the lines.
    for (const QString& line : list.split(QRegularExpression("[\r\n]"))) {
        if (is_passenger_name_line(line))
            names << line.trimmed();
    }
    return names;
}

QString with_passenger(const QString& list, const Row& passenger) {
    // The comparison is exact apart from blanks at the ends: a name retyped in another case counts
    // as a different passenger and gets a new entry.
    if (passenger_name_lines(list).contains(full_name(passenger).trimmed()))
        return list;
    const QString before = without_trailing_blanks(list);
    // Fewer than five characters are taken as no entry yet, so the asterisk line is left out, but
    // the characters themselves stay in front.
    return before + (before.size() < 5 ? "" : "\r\n*\r\n") + full_name(passenger) + "\r\n" + birth_date_mark +
           ' ' + date_or_slashes(passenger[auto_::dob]);
}

RecordNumber find_passenger(const tables::Cursor& clients, const QString& name_line, QDate accident) {
    const qsizetype comma = name_line.indexOf(',');
    const QString wanted = compact(comma < 0 ? name_line : name_line.left(comma) + name_line.mid(comma + 2));
    // Without this an empty name would match a case that has no names.
    if (wanted.isEmpty())
        return 0;
    const auto is_wanted = [&](const Row& row) {
        return row[auto_::accdate] == accident &&
               compact(row[auto_::clilname] + row[auto_::clifname] + row[auto_::climname]) == wanted;
    };

    const auto reading = clients.database().lock_for_reading();
    tables::Cursor rows = clients.clone();
    // Since blanks do not count, a name's key is known only to begin with a blank or with its first letter.
    for (const std::string& beginning : {std::string(" "), to_code_page(wanted.left(1))}) {
        // The range is set on the clone, so the caller's cursor keeps its place. Keys that begin
        // with a blank are tried first, then those with the wanted first letter.
        rows.set_range({beginning, beginning});
        if (rows.locate(is_wanted))
            return rows.record_number();
    }
    return 0;
}

} // namespace ksw
