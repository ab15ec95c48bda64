/*
 * Computes the default report period and the period text that report titles end with.
 */
#include "reports/report_period.h"

#include <QLocale>

ReportPeriod previousMonth(const QDate& today)
{
    // For any day of March, monthStart is the 1st of March, so the period runs from the 1st of
    // February to the day before the 1st of March, whether that is the 28th or the 29th.
    const QDate monthStart(today.year(), today.month(), 1);
    return {monthStart.addMonths(-1), monthStart.addDays(-1)};
}

QString choiceTitle(const RecordChoice& choice)
{
    const auto shortDate = [](const QDate& date) {
        // Uses the default locale's short date format, so the title follows the system's date
        // style.
        return QLocale().toString(date, QLocale::ShortFormat);
    };
    QString title = QStringLiteral("с ") + shortDate(choice.period.from) + QStringLiteral(" по ") +
                    shortDate(choice.period.to);
    // The period text always comes first; the accepted-only note is only appended when that flag
    // is set.
    if (choice.acceptedOnly)
        title += QStringLiteral(", только принятые записи");
    return title;
}
