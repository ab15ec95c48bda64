/*
 * Counts, in one statement on the given connection, what in the person directory can upset the
 * shift grids for a month. directoryWarning turns the nonzero counts into a single warning, or an
 * empty string when all three are zero. The time sheet window shows that text under the grids.
 */
#include "timesheet/worker_directory_check.h"

#include "platform/db/connection.h"

#include <QSqlQuery>
#include <QStringList>

namespace timesheet
{

DirectoryFaults directoryFaults(const db::Connection& connection, int month, int year)
{
    // Codes are read as the grids read them, as integers. One pass over the directory, one
    // over the month's rows.
    QSqlQuery query = connection.run(
        QStringLiteral("select count(*) filter (where s_code::integer <> id), "
                       "count(*) - count(distinct s_code::integer), "
                       "(select count(distinct h.w_id) from accounts_dep.h_tabel h "
                       "where h.month = :mnth and h.year = :yea and not exists "
                       "(select 1 from cmn_contractor.person p where p.id = h.w_id)) "
                       "from cmn_contractor.person"),
        {{QStringLiteral("mnth"), db::ParamType::Integer, month},
         {QStringLiteral("yea"), db::ParamType::Integer, year}});
    // An aggregate without group by always returns one row, so a single next() reaches it.
    query.next();
    // The columns are read in the order of the select: code not equal to id, shared codes, unknown
    // workers.
    return {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()};
}

QString directoryWarning(const DirectoryFaults& faults)
{
    QStringList found;
    if (faults.codeNotKey > 0)
        found << QStringLiteral("записей с кодом, не равным номеру: %1").arg(faults.codeNotKey);
    if (faults.sharedCodes > 0)
        found << QStringLiteral("записей с кодом другой записи: %1").arg(faults.sharedCodes);
    if (faults.unknownWorkers > 0)
        found << QStringLiteral("работников табеля, которых нет в справочнике: %1")
                     .arg(faults.unknownWorkers);
    // With all three counts at zero there is nothing to show, and the window hides the label.
    if (found.isEmpty())
        return {};
    // The found items are joined with "; " inside one sentence that also says the printout and
    // export count each worker once.
    return QStringLiteral(
               "Справочник работников: %1. Таблицы смен могут пропускать, "
               "повторять или путать таких работников; «Печать» и «Excel» считают каждого "
               "работника один раз.")
        .arg(found.join(QStringLiteral("; ")));
}

} // namespace timesheet
