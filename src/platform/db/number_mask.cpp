#include "platform/db/number_mask.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace db
{

namespace
{

// The decimals a mask always shows and the most it shows.
struct MaskDecimals {
    int required = 0;
    int allowed = 0;
};

MaskDecimals decimalsOf(const QString& mask)
{
    const auto point = mask.indexOf(QLatin1Char('.'));
    const QString decimals = point < 0 ? QString() : mask.mid(point + 1);
    return {int(decimals.count(QLatin1Char('0'))), int(decimals.size())};
}

// Fixed-point text with "." and `allowed` decimals, shown as the mask wants it.
QString shown(QString text, MaskDecimals decimals)
{
    for (int count = decimals.allowed; count > decimals.required && text.endsWith(QLatin1Char('0'));
         --count)
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

QString maskedNumber(double number, const QString& mask)
{
    const MaskDecimals decimals = decimalsOf(mask);

    // Going through 15 significant digits drops the binary noise of the product, so that a
    // decimal half such as 2.675 * 100 = 267.49999999999997 rounds up as on paper.
    // std::to_chars and std::from_chars are fast and ignore the C locale.
    constexpr double powersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double scale = decimals.allowed < int(std::size(powersOfTen))
                             ? powersOfTen[decimals.allowed]
                             : std::pow(10.0, decimals.allowed);
    char digits[64];
    auto end = std::to_chars(digits, digits + sizeof digits, number * scale,
                             std::chars_format::general, 15)
                   .ptr;
    double scaled = 0;
    std::from_chars(digits, end, scaled);
    scaled = std::round(scaled);
    if (scaled == 0)
        scaled = 0; // no "-0"
    end = std::to_chars(digits, digits + sizeof digits, scaled / scale, std::chars_format::fixed,
                        decimals.allowed)
              .ptr;
    return shown(QString::fromLatin1(digits, end - digits), decimals);
}

QString maskedNumber(const Decimal& number, const QString& mask)
{
    const MaskDecimals decimals = decimalsOf(mask);
    const int kept = std::min(decimals.allowed, Decimal::places);
    return shown(number.rounded(kept).toString(decimals.allowed), decimals);
}

} // namespace db
