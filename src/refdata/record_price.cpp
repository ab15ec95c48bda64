/*
 * Works out a production record's unit price in exact decimals, and tells whether a date falls on
 * a weekend.
 */
#include "refdata/record_price.h"

#include "platform/db/decimal.h"

#include <QDate>

double recordPrice(double lowestStepPrice, bool dayOff, int shift)
{
    // For example, 12.5 on a day off in shift 4 gives 12.5 × 2 × 1.5 = 37.5. Shifts other than 3
    // and 4 leave the price as it is.
    db::Decimal price = db::Decimal::fromDouble(lowestStepPrice);
    if (dayOff)
        price = price * db::Decimal::fromInteger(2);
    if (shift == 3)
        price = price * *db::Decimal::parse(u"1.2");
    else if (shift == 4)
        price = price * *db::Decimal::parse(u"1.5");
    return price.rounded(4).toDouble();
}

bool isWeekend(const QDate& date)
{
    // Qt numbers the days from Monday as 1 to Sunday as 7, so only 6 and 7 pass.
    return date.dayOfWeek() >= Qt::Saturday;
}
