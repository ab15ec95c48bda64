#include "platform/report/value_format.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace report
{

namespace
{

QLocale plainLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

bool isEmpty(const QVariant& value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

QString formatNumber(double number, const QString& mask)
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

    const QLocale locale = plainLocale();
    QString text = locale.toString(scaled / scale, 'f', allowed);
    const QString separator = locale.decimalPoint();
    for (int shown = allowed; shown > required && text.endsWith(QLatin1Char('0')); --shown)
        text.chop(1);
    if (text.endsWith(separator))
        text.chop(separator.size());
    return text;
}

QString plainText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return plainLocale().toString(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

} // namespace

QString formatValue(const QVariant& value, const QString& mask)
{
    if (isEmpty(value))
        return {};
    if (!mask.isEmpty()) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (isNumber)
            return formatNumber(number, mask);
    }
    return plainText(value);
}

} // namespace report
