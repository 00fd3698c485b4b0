// An exact decimal number: every amount of money in the program is one of these, never a double.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ksw::tables {

/// Holds at least 30 significant digits. Sums and products are exact; whatever rounds, rounds halves
/// away from zero. A result that does not fit, or a division by zero, throws `Error`.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(int whole) : units_(whole) {}
    Decimal(double) = delete;

    /// `scaled(1250, 2)` is 12.50.
    static Decimal scaled(std::int64_t units, int places);
    /// Reads "-12.50", ".5" or "7.", with blanks around it. Anything else gives nothing.
    static std::optional<Decimal> parse(std::string_view text);

    [[nodiscard]] Decimal rounded(int places) const;
    [[nodiscard]] Decimal truncated(int places) const;
    [[nodiscard]] Decimal divided_by(const Decimal& divisor, int places) const;
    [[nodiscard]] Decimal abs() const;
    bool is_zero() const { return units_ == 0; }
    /// The whole part.
    std::int64_t to_integer() const;
    /// Rounded or padded to exactly `places` decimals.
    std::string to_string(int places) const;
    /// With as few decimals as show the value whole.
    std::string to_string() const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    __extension__ using Units = __int128;

    static Decimal from_units(Units units, int places);

    Units units_ = 0;
    int places_ = 0;
};

} // namespace ksw::tables
