// The words that describe a format, such as `bold 12pt after=6`, and the styles that name sets of them.
#pragma once

#include "platform/reportwriter/layout/format.h"

#include <QStringList>

#include <map>

namespace ksw::reportwriter {

/// Splits at blanks outside double quotes.
QStringList words_of(QStringView text);
/// A number within the bounds; anything else throws `Error`.
double read_number(QStringView text, double least, double most);
/// "6.5x2", in inches.
QSizeF read_size(QStringView text);
QString inches_text(double points);

/// Starts with the built-in styles. An unknown word or a bad value throws `Error`.
class Styles {
public:
    Styles();
    void define(const QString& name, const QStringList& words);
    void apply(const QStringList& words, Format& format) const;

private:
    QStringList expanded(const QStringList& words) const;

    std::map<QString, QStringList> styles_;
};

/// The words that turn `base` into `letters`.
QStringList words_for(const Letters& letters, const Letters& base);
/// The words that turn a plain paragraph in `base` into `format`.
QStringList words_for(const Format& format, const Letters& base);

} // namespace ksw::reportwriter
