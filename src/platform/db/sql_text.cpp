/*
 * Builds pieces of SQL text: lines each ended by CR LF, single-quoted literals, and dates in a
 * fixed day-month-year form.
 */
#include "platform/db/sql_text.h"

namespace db
{

QString joinLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        // The last line gets CR LF too, so an empty list gives empty text.
        text += QLatin1String("\r\n");
    }
    return text;
}

QString quoteText(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace db
