#include "platform/db/decimal.h"

#include "platform/db/error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace db
{

namespace
{

using Wide = __int128;

constexpr std::int64_t unitsPerOne = 100'000'000; // 10^places
static_assert(Decimal::places == 8);

// Larger exponents cannot name a number inside the range, nor one above zero after rounding.
constexpr int largestExponent = 1000;

[[noreturn]] void outOfRange()
{
    throw Error(QStringLiteral("Число вне допустимого диапазона"));
}

std::int64_t checked(Wide units)
{
    if (units > std::numeric_limits<std::int64_t>::max() ||
        units < std::numeric_limits<std::int64_t>::min())
        outOfRange();
    return static_cast<std::int64_t>(units);
}

std::int64_t powerOfTen(int exponent)
{
    std::int64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// value / divisor, halves away from zero; divisor > 0.
Wide dividedHalfAway(Wide value, Wide divisor)
{
    const Wide quotient = value / divisor;
    const Wide remainder = value % divisor;
    const Wide twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    if (twice < divisor)
        return quotient;
    return value < 0 ? quotient - 1 : quotient + 1;
}

// The parts of a number's text: its digits and where the point stands among them.
struct DecimalText {
    bool negative = false;
    std::string digits; // every digit written, without the point
    int pointAt = 0;    // how many of the digits stand before the point, exponent applied
};

std::optional<DecimalText> split(std::string_view text)
{
    DecimalText parts;
    size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        parts.negative = text[at++] == '-';
    bool pointSeen = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            parts.digits += c;
            if (!pointSeen)
                ++parts.pointAt;
        } else if ((c == '.' || c == ',') && !pointSeen) {
            pointSeen = true;
        } else {
            break;
        }
    }
    if (parts.digits.empty())
        return std::nullopt;
    if (at < text.size()) {
        if (text[at] != 'e' && text[at] != 'E')
            return std::nullopt;
        ++at;
        if (at < text.size() && text[at] == '+')
            ++at;
        int exponent = 0;
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + text.size(), exponent);
        if (error != std::errc() || end != text.data() + text.size() ||
            std::abs(exponent) > largestExponent)
            return std::nullopt;
        parts.pointAt += exponent;
    }
    return parts;
}

// The number the parts name, rounded half up to the decimals kept.
std::int64_t unitsOf(const DecimalText& parts)
{
    const auto digitAt = [&](int index) {
        return index >= 0 && index < int(parts.digits.size()) ? parts.digits[index] - '0' : 0;
    };
    if (parts.digits.find_first_not_of('0') == std::string::npos)
        return 0;
    // The digits down to the last kept decimal, then the first one dropped decides the rounding.
    const int lastKept = parts.pointAt + Decimal::places;
    Wide units = 0;
    for (int index = 0; index < lastKept; ++index) {
        units = units * 10 + digitAt(index);
        if (units > std::numeric_limits<std::int64_t>::max())
            outOfRange();
    }
    if (digitAt(lastKept) >= 5)
        ++units;
    return checked(parts.negative ? -units : units);
}

} // namespace

Decimal Decimal::fromInteger(std::int64_t value)
{
    Decimal result;
    result.units_ = checked(Wide(value) * unitsPerOne);
    return result;
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    // A number's text is plain ASCII; anything else is refused by split().
    const QByteArray latin = text.trimmed().toLatin1();
    const std::optional<DecimalText> parts = split({latin.constData(), size_t(latin.size())});
    if (!parts)
        return std::nullopt;
    Decimal result;
    result.units_ = unitsOf(*parts);
    return result;
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        outOfRange();
    // d.dddddddddddddde±x: 15 significant digits. std::to_chars ignores the C locale, whose
    // decimal separator may be a comma. Reports sum many values, so the digits are taken
    // straight from the text rather than through parse().
    char text[32];
    const char* const end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
    const char* at = text;
    const bool negative = *at == '-';
    if (negative)
        ++at;
    std::int64_t mantissa = 0;
    for (; at != end && *at != 'e'; ++at)
        if (*at != '.')
            mantissa = mantissa * 10 + (*at - '0');
    int exponent = 0;
    std::from_chars(at + 1 + (at[1] == '+'), end, exponent);
    // value = mantissa * 10^(exponent - 14), so units = mantissa * 10^(exponent - 14 + places).
    const int shift = exponent - 14 + places;
    Wide units = mantissa;
    if (shift >= 0) {
        if (shift > 18)
            outOfRange();
        units *= powerOfTen(shift);
    } else {
        units = -shift > 18 ? 0 : dividedHalfAway(units, powerOfTen(-shift));
    }
    Decimal result;
    result.units_ = checked(negative ? -units : units);
    return result;
}

std::optional<Decimal> Decimal::fromVariant(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return fromInteger(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort: {
        const qulonglong whole = value.toULongLong();
        if (whole > qulonglong(std::numeric_limits<std::int64_t>::max()))
            outOfRange();
        return fromInteger(std::int64_t(whole));
    }
    default:
        return parse(value.toString());
    }
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals < 0 || decimals > places)
        throw Error(QStringLiteral("Неверное число знаков после запятой: %1").arg(decimals));
    const std::int64_t step = powerOfTen(places - decimals);
    Decimal result;
    result.units_ = checked(dividedHalfAway(units_, step) * step);
    return result;
}

QString Decimal::toString(int minDecimals) const
{
    const Wide magnitude = units_ < 0 ? -Wide(units_) : Wide(units_);
    const auto whole = static_cast<unsigned long long>(magnitude / unitsPerOne);
    auto fraction = static_cast<unsigned long long>(magnitude % unitsPerOne);
    int decimals = places;
    while (decimals > minDecimals && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    QString text = units_ < 0 ? QStringLiteral("-") : QString();
    text += QString::number(whole);
    if (decimals > 0) {
        text += QLatin1Char('.');
        text += QStringLiteral("%1").arg(fraction, decimals, 10, QLatin1Char('0'));
    }
    return text;
}

double Decimal::toDouble() const
{
    return toString().toDouble();
}

Decimal Decimal::operator-() const
{
    Decimal result;
    result.units_ = checked(-Wide(units_));
    return result;
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    units_ = checked(Wide(units_) + other.units_);
    return *this;
}

Decimal Decimal::operator*(const Decimal& other) const
{
    Decimal result;
    result.units_ = checked(dividedHalfAway(Wide(units_) * other.units_, unitsPerOne));
    return result;
}

} // namespace db
