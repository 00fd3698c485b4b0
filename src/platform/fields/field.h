// Typed field descriptions: declared once as constants, they give a table its structure, a control its
// width, and `row[field]` its type.
#pragma once

#include "platform/tables/row.h"

#include <QDate>
#include <QString>

#include <array>
#include <string_view>

namespace ksw {

using tables::Decimal;
using tables::FieldType;
using tables::Record;
using tables::RecordNumber;
using tables::Row;

/// A name that can be put together at compile time.
class FieldName {
public:
    constexpr FieldName() = default;
    constexpr FieldName(std::string_view text) {
        for (const char letter : text)
            letters_.at(size_++) = letter;
    }
    constexpr FieldName(const char* text) : FieldName(std::string_view(text)) {}

    constexpr std::string_view view() const { return {letters_.data(), size_}; }

    /// The number goes in place of a '#', or else at the end.
    constexpr FieldName numbered(int number) const {
        std::size_t place = 0; // GCC 12 cannot evaluate string_view::find on a temporary at compile time.
        while (place < size_ && letters_.at(place) != '#')
            ++place;
        FieldName result(view().substr(0, place));
        if (number >= 10)
            result.letters_.at(result.size_++) = static_cast<char>('0' + number / 10);
        result.letters_.at(result.size_++) = static_cast<char>('0' + number % 10);
        for (std::size_t i = place + 1; i < size_; ++i)
            result.letters_.at(result.size_++) = letters_.at(i);
        return result;
    }

private:
    std::array<char, 15> letters_{};
    unsigned char size_ = 0;
};

/// Any field, whatever its type.
struct Field {
    std::string_view table;
    FieldName name;
    FieldType type = FieldType::text;
    int width = 0;
    int decimals = 0;
    FieldName stored = name; ///< Differs from `name` only where that is too long for the file format.

    constexpr std::string_view stored_name() const { return stored.view(); }
    /// "auto.clilname"
    QString qualified_name() const;
    tables::FieldSpec spec() const;

    constexpr bool operator==(const Field& other) const {
        return table == other.table && name.view() == other.name.view();
    }
};

/// Reads without its trailing blanks. Writing a character that Windows-1252 lacks throws.
struct Text : Field {
    using Type = QString;
    constexpr Text(std::string_view of, FieldName called, int length)
        : Field{of, called, FieldType::text, length} {}
    static QString decode(const tables::Value& value);
    static tables::Value encode(const QString& text);
};

struct Memo : Field {
    using Type = QString;
    constexpr Memo(std::string_view of, FieldName called) : Field{of, called, FieldType::memo, 4} {}
    static QString decode(const tables::Value& value) { return Text::decode(value); }
    static tables::Value encode(const QString& text) { return Text::encode(text); }
};

/// An empty date is a null `QDate`, which sorts before every other.
struct Date : Field {
    using Type = QDate;
    constexpr Date(std::string_view of, FieldName called) : Field{of, called, FieldType::date, 8} {}
    static QDate decode(const tables::Value& value);
    static tables::Value encode(QDate date);
};

/// An exact number; blank reads as zero.
struct Amount : Field {
    using Type = Decimal;
    constexpr Amount(std::string_view of, FieldName called, int length, int places)
        : Field{of, called, FieldType::number, length, places} {}
    static Decimal decode(const tables::Value& value);
    static tables::Value encode(const Decimal& amount) { return amount; }
};

/// A whole number; blank reads as zero.
struct Number : Field {
    using Type = qint64;
    constexpr Number(std::string_view of, FieldName called, int length)
        : Field{of, called, FieldType::number, length} {}
    static qint64 decode(const tables::Value& value) { return Amount::decode(value).to_integer(); }
    static tables::Value encode(qint64 number) { return Decimal::scaled(number, 0); }
};

/// Blank reads as false; `is_blank` tells the two apart.
struct Flag : Field {
    using Type = bool;
    constexpr Flag(std::string_view of, FieldName called) : Field{of, called, FieldType::logical, 1} {}
    static bool decode(const tables::Value& value);
    static tables::Value encode(bool flag) { return flag; }
};

/// Fields that differ only in a number, which counts from 1: `cost[3]` is `cost3`.
template <class F, std::size_t N>
struct Family {
    std::array<F, N> members;

    constexpr const F& operator[](int number) const {
        return members.at(static_cast<std::size_t>(number - 1));
    }
    static constexpr int size() { return static_cast<int>(N); }
    constexpr auto begin() const { return members.begin(); }
    constexpr auto end() const { return members.end(); }
};

/// `numbered<9>(Amount{"auto", "cost", 9, 2})`, or with the number inside: `"stat#lbl"`.
template <std::size_t N, class F>
constexpr Family<F, N> numbered(const F& pattern) {
    const auto member = [&pattern](std::size_t index) {
        F field = pattern;
        field.name = field.stored = pattern.name.numbered(static_cast<int>(index) + 1);
        return field;
    };
    return [&member]<std::size_t... I>(std::index_sequence<I...>) {
        return Family<F, N>{{member(I)...}};
    }
    (std::make_index_sequence<N>{});
}

template <class F>
constexpr F stored_as(F field, FieldName stored_name) {
    field.stored = stored_name;
    return field;
}

/// Whether nothing is entered: empty text, or a number, date or flag that was never filled in.
bool is_blank(const Row& row, const Field& field);
/// For the engine's calls that take chosen fields.
std::vector<std::string> names_of(const std::vector<Field>& fields);
/// Describes a field of a table whose structure is known only at run time. `table` must outlive it.
Field field_from(std::string_view table, const tables::FieldSpec& spec);

} // namespace ksw
