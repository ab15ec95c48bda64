#include "platform/db/number_mask.h"

#include <QLocale>
#include <cmath>

namespace db
{

QString maskedNumber(double number, const QString& mask)
{
    const auto point = mask.indexOf(QLatin1Char('.'));
    const QString decimals = point < 0 ? QString() : mask.mid(point + 1);
    const int required = int(decimals.count(QLatin1Char('0')));
    const int allowed = int(decimals.size());

    const double scale = std::pow(10.0, allowed);
    // Going through 15 significant digits drops the binary noise of the product, so that a
    // decimal half such as 2.675 * 100 = 267.49999999999997 rounds up as on paper.
    double scaled = std::round(QString::number(number * scale, 'g', 15).toDouble());
    if (scaled == 0)
        scaled = 0; // no "-0"

    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(scaled / scale, 'f', allowed);
    const QString separator = locale.decimalPoint();
    for (int shown = allowed; shown > required && text.endsWith(QLatin1Char('0')); --shown)
        text.chop(1);
    if (text.endsWith(separator))
        text.chop(separator.size());
    return text;
}

} // namespace db
