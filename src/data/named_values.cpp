// The text form of named values.
#include "data/named_values.h"

#include "data/file_names.h"

namespace ksw {
namespace {

// Turns a map of named text, number, flag and date values into lines of a file and back. write
// sends the map entries through Writer and sets them between the two marker lines; read checks the
// markers, splits the lines between them at their first two blanks and leaves type and text to
// parsed, which has to stay the mirror of Writer. The getters then look a value up by name and
// expected type, and blame the path that read has kept.
constexpr auto first_line = "Kestrowe values 1";
constexpr auto last_line = "end";

// A line break in a text becomes %0A and so cannot split its line; "50%" becomes "50%25". Blanks
// stay as they are, since read takes the text as everything after the second blank.
QByteArray escaped(const QString& text) {
    QByteArray result;
    for (const char byte : text.toUtf8()) {
        // Without the cast, the bytes of an accented letter would be negative where char is
        // signed, and would count as control characters.
        if (static_cast<unsigned char>(byte) < ' ' || byte == '%')
            result += QByteArray(1, byte).toPercentEncoding();
        else
            result += byte;
    }
    return result;
}

struct Writer {
    QByteArray operator()(const QString& text) const { return "C " + escaped(text); }
    QByteArray operator()(qint64 number) const { return "N " + QByteArray::number(number); }
    QByteArray operator()(bool flag) const { return flag ? "L yes" : "L no"; }
    QByteArray operator()(QDate date) const { return "D " + date.toString(Qt::ISODate).toUtf8(); }
};

// Gives nothing for an unknown type or a text that does not fit its type, which read reports as
// damage.
std::optional<NamedValues::Value> parsed(const QString& type, const QString& text) {
    if (type == "C")
        return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
    if (type == "L" && (text == "yes" || text == "no"))
        return text == "yes";
    bool is_number = false;
    if (const qint64 number = text.toLongLong(&is_number); type == "N" && is_number)
        return number;
    // An unset date is written as an empty text, so that is accepted here and gives an invalid
    // date again.
    if (const QDate date = QDate::fromString(text, Qt::ISODate);
        type == "D" && (date.isValid() || text.isEmpty()))
        return date;
    return {};
}

} // namespace

NamedValues NamedValues::read(const Confined& file) {
    const QString& path = file.path;
    // Carriage returns can go without loss, because those inside a text were written as %0D.
    // Skipping empty parts also drops the one after the final line break.
    const QStringList lines = QString::fromUtf8(read_file(file, read_limits::small_file()))
                                  .remove(u'\r')
                                  .split(u'\n', Qt::SkipEmptyParts);
    // The size test comes first, as an empty list has no first or last line. A file that was cut
    // short lacks the end line.
    if (lines.size() < 2 || lines.first() != first_line || lines.last() != last_line)
        throw_file_error(path, "is damaged, or is not a file of saved values");

    NamedValues values;
    values.path_ = path;
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        const QString& line = lines[i];
        const auto value = parsed(line.section(u' ', 1, 1), line.section(u' ', 2));
        // emplace refuses a name that is there already, so a duplicate counts as damage.
        if (!value || !values.values_.emplace(line.section(u' ', 0, 0), *value).second)
            throw_file_error(path, QString("is damaged in line %1").arg(i + 1));
    }
    return values;
}

void NamedValues::write(const Confined& file) const {
    QByteArrayList lines{first_line};
    // Names are written unescaped, so a name must hold no blank and no line break.
    for (const auto& [name, value] : values_)
        lines.append(name.toUtf8() + ' ' + std::visit(Writer{}, value));
    lines.append(last_line);
    write_file(file, lines.join('\n') + '\n');
}

QString NamedValues::element(const QString& array, int row, int column) {
    return QString("%1[%2,%3]").arg(array).arg(row).arg(column);
}

NamedValues& NamedValues::set(const QString& name, Value value) {
    // Replaces an earlier value of that name, even one of another type.
    values_.insert_or_assign(name, std::move(value));
    return *this;
}

// Nothing is converted: a flag asked for as a number throws just as a missing name does.
template <class T>
T NamedValues::get(const QString& name) const {
    const auto found = values_.find(name);
    if (found == values_.end() || !std::holds_alternative<T>(found->second))
        throw_file_error(path_, "is damaged: it holds no valid " + name);
    return std::get<T>(found->second);
}

QString NamedValues::text(const QString& name) const {
    return get<QString>(name);
}

qint64 NamedValues::number(const QString& name) const {
    return get<qint64>(name);
}

int NamedValues::number(const QString& name, int least, int most) const {
    const qint64 value = number(name);
    // Both ends belong to the range, and as they are ints, the cast below cannot lose digits.
    if (value < least || value > most)
        throw_file_error(path_,
                         QString("is damaged: %1 must be from %2 to %3").arg(name).arg(least).arg(most));
    return static_cast<int>(value);
}

bool NamedValues::flag(const QString& name) const {
    return get<bool>(name);
}

QDate NamedValues::date(const QString& name) const {
    return get<QDate>(name);
}

} // namespace ksw
