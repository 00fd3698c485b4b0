// Small files of named, typed values (`.mem`, `.elp`, `.rem`).
#pragma once

#include "platform/fields/confined_files.h"

#include <QDate>
#include <QString>

#include <map>
#include <variant>

namespace ksw {

/// The file is UTF-8 text: the line "Kestrowe values 1", a line "name type value" for each value, and the
/// line "end". The types are C, N, L and D; text is percent-encoded where it holds a control character or
/// "%".
///
/// A reader asks for the names that it knows. A damaged file, and a value that is missing or of another
/// type, throw `tables::Error`, naming the file.
class NamedValues {
public:
    static NamedValues read(const Confined& file);
    /// Replaces the file atomically.
    void write(const Confined& file) const;

    /// The name of one cell of an array: "bookmarkarray[3,1]".
    static QString element(const QString& array, int row, int column);

    NamedValues& set_text(const QString& name, const QString& text) { return set(name, text); }
    NamedValues& set_number(const QString& name, qint64 number) { return set(name, number); }
    NamedValues& set_flag(const QString& name, bool flag) { return set(name, flag); }
    NamedValues& set_date(const QString& name, QDate date) { return set(name, date); }

    bool contains(const QString& name) const { return values_.contains(name); }
    QString text(const QString& name) const;
    qint64 number(const QString& name) const;
    /// A number outside the range counts as damage.
    int number(const QString& name, int least, int most) const;
    bool flag(const QString& name) const;
    QDate date(const QString& name) const;

    using Value = std::variant<QString, qint64, bool, QDate>;

private:
    NamedValues& set(const QString& name, Value value);
    template <class T>
    T get(const QString& name) const;

    std::map<QString, Value> values_;
    QString path_;
};

} // namespace ksw
