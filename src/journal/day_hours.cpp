/*
 * Sums a worker's hours for one shift and day with a grouped query run through the data module's
 * shared Control dataset.
 */
#include "journal/day_hours.h"

#include "app/data_module.h"
#include "platform/db/sql_text.h"

int dayHours(TDataModule6& dataModule, int workerId, int shift, const QDate& date)
{
    db::Dataset& control = dataModule.Control;
    // Control is shared, so it is closed before its SQL changes and closed again afterwards,
    // leaving it free for the next caller.
    control.close();
    control.setSql({QStringLiteral("select sum(time) as tim from accounts_dep.smena where w_id=") +
                    QString::number(workerId) + QStringLiteral(" and smena=") +
                    QString::number(shift) + QStringLiteral(" and data=to_date('") +
                    db::dateText(date) +
                    QStringLiteral("', 'DD.MM.YYYY') group by w_id, smena, data")});
    control.open();
    const int hours = control.fieldByName(QStringLiteral("tim")).asInteger();
    control.close();
    return hours;
}
