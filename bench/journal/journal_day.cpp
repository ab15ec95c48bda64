/*
 * Finds the day with the most production records and prepares the data module's four shift queries
 * for it. bindJournalDay sets both parameters once, loadJournalDay closes all four and then
 * reopens them with the day, and DirectJournalDay runs the same four statements on the bare
 * connection.
 */
#include "journal_day.h"

#include "app/data_module.h"

#include <QSqlQuery>
#include <stdexcept>

namespace bench
{

QDate busiestDay(const db::Connection& connection)
{
    // Groups the records by day and sorts by count, highest first; equal counts go to the earliest
    // day.
    QSqlQuery query = connection.run(QStringLiteral(
        "select data from accounts_dep.smena group by data order by count(*) desc, data limit 1"));
    if (!query.next())
        throw std::runtime_error("the database holds no production records");
    return query.value(0).toDate();
}

void bindJournalDay(TDataModule6& dataModule, const QDate& day)
{
    for (int shift = 1; shift <= 4; ++shift) {
        db::Dataset& query = dataModule.smenaQuery(shift);
        query.setParam(QStringLiteral("ok"), QStringLiteral("ta")); // a mark never stored
        query.setParam(QStringLiteral("data"), day);
    }
}

// Only the day is set again here, so the acceptance mark must already be bound by bindJournalDay.
void loadJournalDay(TDataModule6& dataModule, const QDate& day)
{
    for (int shift = 1; shift <= 4; ++shift)
        dataModule.smenaQuery(shift).close();
    for (int shift = 1; shift <= 4; ++shift) {
        db::Dataset& query = dataModule.smenaQuery(shift);
        query.setParam(QStringLiteral("data"), day);
        query.open();
    }
}

DirectJournalDay::DirectJournalDay(TDataModule6& dataModule)
{
    for (int shift = 1; shift <= 4; ++shift)
        queries_.emplace_back(dataModule.ADO_DB, dataModule.smenaQuery(shift));
}

std::array<int, 4> DirectJournalDay::run()
{
    std::array<int, 4> rows{};
    for (int i = 0; i < 4; ++i)
        rows[i] = queries_[i].run();
    return rows;
}

} // namespace bench
