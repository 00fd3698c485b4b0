// The functions that a layout may call.
#pragma once

#include "platform/reportwriter/expressions/value.h"

#include <QDateTime>

#include <functional>

namespace ksw::reportwriter {

/// No text in an expression grows longer than this.
inline constexpr qsizetype longest_text = 8'000'000;

/// The arguments of one call, already of the kinds that the function asked for.
struct Call {
    std::vector<Value> values;
    QDateTime now;

    bool has(std::size_t index) const { return index < values.size(); }
    const QString& text(std::size_t index) const { return std::get<QString>(values.at(index)); }
    const Decimal& number(std::size_t index) const { return std::get<Decimal>(values.at(index)); }
    QDate date(std::size_t index) const { return std::get<QDate>(values.at(index)); }
    /// The whole part of a number, which throws `Error` unless it lies from 0 to `most`.
    int whole(std::size_t index, int most) const;
};

struct Function {
    /// `written` is the usage that the designer shows: "mid(text, number[, number])". Its parameters are
    /// `text`, which takes any value as it would print, `number`, `date`, or any other word for a value as it
    /// is. Those after a bracket may be left out, and "..." repeats the last.
    Function(const QString& written, Kind gives, QString purpose, std::function<Value(const Call&)> does);

    Kind parameter(std::size_t index) const { return parameters.at(std::min(index, parameters.size() - 1)); }
    bool accepts(std::size_t count) const {
        return count >= required && (repeats || count <= parameters.size());
    }
    /// Throws `Error` unless that parameter takes a value of that kind.
    void require(std::size_t index, Kind given) const;

    QString name;
    QString usage;
    std::vector<Kind> parameters;
    std::size_t required = 0;
    bool repeats = false;
    Kind result;
    QString help;
    /// Empty for `if`, `sum`, `count` and `row`, which the evaluator works out itself.
    std::function<Value(const Call&)> body;
};

const std::vector<Function>& built_in_functions();

} // namespace ksw::reportwriter
