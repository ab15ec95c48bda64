#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace db
{

// An exact decimal number with a fixed number of decimals, for money, quantities and weights:
// a sum of amounts read from the database adds up to the kopeck, with none of the binary noise
// of floating point. Enough decimals for a 4-decimal price times a fractional quantity.
//
// The range is about ±92 billion; arithmetic beyond it throws db::Error, as does text that is
// not a number.
class Decimal
{
public:
    static constexpr int places = 8;

    constexpr Decimal() = default;
    static Decimal fromInteger(std::int64_t value);
    // "-12.345", "12,345" or "1.5e-3"; more decimals than `places` round half up.
    static std::optional<Decimal> parse(QStringView text);
    // The double's shortest text of 15 significant digits, as PostgreSQL turns a double
    // precision value into numeric: 0.1 + 0.2 is 0.3, 9374.215 stays 9374.215.
    static Decimal fromDouble(double value);
    // A value as a database driver delivers a number: an integer, a double (see fromDouble) or a
    // text. Nothing for a null value, an empty text or a text that is not a number.
    static std::optional<Decimal> fromVariant(const QVariant& value);

    // Rounded to the given number of decimals (0 to `places`), halves away from zero as
    // PostgreSQL's round(numeric, n) does: 9374.215 → 9374.22, -0.335 → -0.34.
    Decimal rounded(int decimals) const;

    // The exact digits with "." as the separator, at least minDecimals decimals and no
    // trailing zeros beyond them: "12.5", "-0.34", "10.00" for 10 with minDecimals 2.
    QString toString(int minDecimals = 0) const;
    double toDouble() const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other) { return *this += -other; }
    // The exact product rounded half away from zero to `places` decimals.
    Decimal operator*(const Decimal& other) const;

    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend bool operator==(const Decimal& a, const Decimal& b) { return a.units_ == b.units_; }
    friend bool operator!=(const Decimal& a, const Decimal& b) { return a.units_ != b.units_; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return a.units_ < b.units_; }

private:
    // The number times 10^places.
    std::int64_t units_ = 0;
};

} // namespace db
