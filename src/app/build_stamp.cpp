/*
 * Turns a build date and time string into the two integers of a BuildStamp. It also reads this
 * program's own stamp from macros fixed at build time.
 */
#include "app/build_stamp.h"

#include "build_stamp_values.h"

#include <QDate>

BuildStamp buildStampOf(const QString& date, const QString& time)
{
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    // Month and day are zero-padded to two digits, so the joined text reads as one yyyymmdd
    // integer.
    const QString dateDigits = QString::number(day.year()) +
                               QStringLiteral("%1").arg(day.month(), 2, 10, QLatin1Char('0')) +
                               QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0'));
    QString digits = time;
    digits.remove(QLatin1Char(':'));
    const auto digit = [&](int i) { return digits.at(i).digitValue(); };
    // The six digits are weighted to seconds: 13:45:07 gives 36000 + 10800 + 2400 + 300 + 0 + 7 =
    // 49507.
    return {dateDigits.toInt(), digit(0) * 36000 + digit(1) * 3600 + digit(2) * 600 +
                                    digit(3) * 60 + digit(4) * 10 + digit(5)};
}

BuildStamp programBuildStamp()
{
    return buildStampOf(QStringLiteral(SHOP_BUILD_DATE), QStringLiteral(SHOP_BUILD_TIME));
}
