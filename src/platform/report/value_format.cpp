#include "platform/report/value_format.h"

#include "platform/db/number_mask.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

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
            return db::maskedNumber(number, mask);
    }
    return plainText(value);
}

QString formatValue(const db::Decimal& value, const QString& mask)
{
    if (!mask.isEmpty())
        return db::maskedNumber(value, mask);
    return value.toString().replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace report
