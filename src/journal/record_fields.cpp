/*
 * Parses the dialog's typed numbers as whole numbers within per-field bounds, throwing a message
 * that names the field and its grouped bound.
 */
#include "journal/record_fields.h"

#include <QLocale>
#include <stdexcept>

namespace record_fields
{

QString grouped(int value)
{
    // The Russian locale groups thousands with a no-break space, turned into a plain one, so
    // 9999999 reads "9 999 999".
    return QLocale(QLocale::Russian, QLocale::Russia).toString(value).replace(QChar(0xA0), ' ');
}

namespace
{

int wholeNumber(const QString& text, const QString& field, int maximum, const QString& maximumText)
{
    const QString trimmed = text.trimmed();
    // At most nine digits keep toInt within int range; empty, longer or non-digit text becomes -1
    // and is refused.
    bool digitsOnly = !trimmed.isEmpty() && trimmed.size() <= 9;
    for (const QChar c : trimmed)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int number = digitsOnly ? trimmed.toInt() : -1;
    if (number < 0 || number > maximum)
        throw std::runtime_error(
            QStringLiteral("Поле «%1» должно содержать целое число от 0 до %2.")
                .arg(field, maximumText)
                .toStdString());
    return number;
}

} // namespace

int quantity(const QString& text)
{
    return wholeNumber(text, QStringLiteral("Кол-во"), maxQuantity, grouped(maxQuantity));
}

int hours(const QString& text)
{
    return wholeNumber(text, QStringLiteral("Время"), maxHours, grouped(maxHours));
}

int rejects(const QString& text, int quantity)
{
    // The bound is the quantity itself: with quantity 5, rejects "6" is refused naming "количества
    // (5)".
    return wholeNumber(text, QStringLiteral("Брак"), quantity,
                       QStringLiteral("количества (%1)").arg(grouped(quantity)));
}

int colour(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    return wholeNumber(text, QStringLiteral("Цвет"), maxColour, grouped(maxColour));
}

} // namespace record_fields
