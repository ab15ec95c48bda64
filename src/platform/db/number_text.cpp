#include "platform/db/number_text.h"

#include <QLocale>
#include <cmath>

namespace db
{

double roundTo4(double value)
{
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const long double scaled = std::nearbyint(static_cast<long double>(value) * 10000.0L);
    return static_cast<double>(scaled * 0.0001L);
}

QString numberText(double value)
{
    return QLocale().toString(value, 'g', 15);
}

QString sqlNumberText(double value)
{
    return numberText(value).replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace db
