#include "platform/report/value_format.h"

#include "platform/db/number_mask.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <charconv>

namespace report
{

namespace
{

// At most 15 significant digits, so a double's binary noise never shows. std::to_chars is
// many times faster than the locale's own general format, and a report prints a number in
// every column of every line.
QString plainNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    char digits[32];
    const char* const end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15).ptr;
    return QString::fromLatin1(digits, end - digits)
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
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
        return plainNumber(value.toDouble());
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
