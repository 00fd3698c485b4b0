// Telling the names in a list of passengers from what stands between them.
#include "data/passenger_lines.h"

#include <QRegularExpression>

namespace ksw {
namespace {

QStringView without_leading_blanks(QStringView line) {
    while (!line.isEmpty() && line.front().isSpace())
        line = line.mid(1);
    return line;
}

} // namespace

QString with_birth_dates_set_apart(QString line) {
    // The same word as a birth-date line begins with: no letter before it, and no letter or comma after it.
    static const QRegularExpression birth_date_word("(?<!\\p{L})(DOB)(?![\\p{L},])",
                                                    QRegularExpression::CaseInsensitiveOption);
    return line.replace(birth_date_word, "   \\1");
}

bool is_birth_date_line(QStringView line) {
    const QStringView typed = without_leading_blanks(line);
    constexpr qsizetype word = 3;
    if (!typed.startsWith(u"DOB", Qt::CaseInsensitive))
        return false;
    return typed.size() == word || (!typed[word].isLetter() && typed[word] != u',');
}

bool is_passenger_name_line(QStringView line) {
    const QStringView typed = without_leading_blanks(line);
    return !typed.isEmpty() && !typed.startsWith(u'*') && !is_birth_date_line(typed);
}

} // namespace ksw
