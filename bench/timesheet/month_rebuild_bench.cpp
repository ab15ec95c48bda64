// The time sheet's month rebuild on the plant-size database: the window's rebuild (one
// transaction under the month's lock, its statements set-based) against one set-based
// INSERT … SELECT that writes the same rows, on the same connection, in the same run. Both leave
// the month exactly as the generator made it, which is checked before timing (digests of the
// rows without their keys). Target: at most 1.25 times the single statement.
#include "app/data_module.h"
#include "command_line.h"
#include "harness.h"
#include "plant_program.h"
#include "platform/db/transaction.h"
#include "timesheet/month_rebuild.h"

#include <QCommandLineParser>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>
#include <stdexcept>

namespace
{

constexpr double targetRatio = 1.25;

QString scalar(const db::Connection& connection, const QString& statement)
{
    QSqlQuery query = connection.run(statement);
    return query.next() ? query.value(0).toString() : QString();
}

// The latest month with the given number of working days (days with records).
QDate monthWithWorkingDays(const db::Connection& connection, int days)
{
    const QDate month = QDate::fromString(
        scalar(connection,
               QStringLiteral("select to_char(date_trunc('month', data), 'YYYY-MM-DD') from "
                              "accounts_dep.smena group by 1 having count(distinct data) = %1 "
                              "order by 1 desc limit 1")
                   .arg(days)),
        Qt::ISODate);
    if (!month.isValid())
        throw std::runtime_error("no month of the database has that many working days");
    return month;
}

// How many records the month has, on how many days.
QString recordsOfMonth(const db::Connection& connection, const QDate& month)
{
    return scalar(connection,
                  QStringLiteral("select count(*) || ' records on ' || count(distinct data) || "
                                 "' days' from accounts_dep.smena where data >= date '%1' and "
                                 "data < date '%2'")
                      .arg(month.toString(Qt::ISODate), month.addMonths(1).toString(Qt::ISODate)));
}

// A digest of the month's time sheet rows without their keys: equal digests, equal rows.
QString monthDigest(const db::Connection& connection, const QDate& month)
{
    QString days;
    for (int day = 1; day <= 31; ++day)
        days += QStringLiteral(", d%1").arg(day);
    return scalar(connection,
                  QStringLiteral("select count(*) || ' rows ' || md5(string_agg(line, ';' order by "
                                 "line)) from (select row(w_id, smena, month, year%1)::text as "
                                 "line from accounts_dep.h_tabel where month = %2 and year = %3) "
                                 "as rows")
                      .arg(days)
                      .arg(month.month())
                      .arg(month.year()));
}

// The same end state in one statement: the month's rows thrown away and written again straight
// from the records, each worker's day added up first and then spread over the day columns.
void rebuildInOneStatement(db::Connection& connection, const QDate& month)
{
    QString days;
    QString sums;
    for (int day = 1; day <= 31; ++day) {
        days += QStringLiteral(", d%1").arg(day);
        sums += QStringLiteral(", coalesce(sum(tim) filter (where day = %1), 0)").arg(day);
    }
    const QString m = QString::number(month.month());
    const QString y = QString::number(month.year());
    db::Transaction transaction(connection);
    connection.execute(QStringLiteral("delete from accounts_dep.h_tabel where month=") + m +
                       QStringLiteral(" and year=") + y);
    connection.execute(
        QStringLiteral("insert into accounts_dep.h_tabel(smena, w_id, month, year") + days +
        QStringLiteral(") select smena, w_id, ") + m + QStringLiteral(", ") + y + sums +
        QStringLiteral(" from (select smena, w_id, extract(day from data)::integer as day, "
                       "sum(time) as tim from accounts_dep.smena where data >= date '") +
        month.toString(Qt::ISODate) + QStringLiteral("' and data < date '") +
        month.addMonths(1).toString(Qt::ISODate) +
        QStringLiteral("' group by smena, w_id, data) as days group by smena, w_id"));
    transaction.commit();
}

struct Settings {
    QDate month;
    int workingDays = 23;
    int rounds = 20;
    int warmups = 3;
};

Settings parseSettings()
{
    QCommandLineParser parser;
    Settings settings;
    settings.rounds = bench::processCommandLine(
        parser,
        "The time sheet's month rebuild against one INSERT ... SELECT of the same rows. The "
        "database is $SHOP_BENCH_DB (default shopbench_plant); its time sheet is left as it was.",
        {{"month",
          "the month, YYYY-MM (default: the latest month with --working-days days of records)",
          "month"},
         {"working-days", "working days of the default month (default 23)", "n"}},
        settings.rounds);
    settings.month = bench::monthOption(parser, "month");
    settings.workingDays = bench::countOption(parser, "working-days", settings.workingDays);
    return settings;
}

// Checks that both sides write the generated rows, then times them.
int measure(Settings& settings, TDataModule6& dataModule)
{
    db::Connection& connection = dataModule.ADO_DB;
    if (!settings.month.isValid())
        settings.month = monthWithWorkingDays(connection, settings.workingDays);

    int daysGathered = 0;
    const auto rebuild = [&] {
        timesheet::rebuildMonth(dataModule, settings.month.month(), settings.month.year(),
                                [&](int day) { daysGathered = day; });
    };
    const auto oneStatement = [&] { rebuildInOneStatement(connection, settings.month); };

    const QString generated = monthDigest(connection, settings.month);
    rebuild();
    const QString rebuilt = monthDigest(connection, settings.month);
    oneStatement();
    const QString written = monthDigest(connection, settings.month);
    std::printf("Time sheet rebuild of %s on %s: %s from %s\n",
                qPrintable(settings.month.toString("MM.yyyy")), qPrintable(bench::plantDatabase()),
                qPrintable(generated), qPrintable(recordsOfMonth(connection, settings.month)));
    if (rebuilt != generated || written != generated)
        throw std::runtime_error("the rebuild and the single statement disagree with the "
                                 "generated time sheet");
    if (daysGathered != settings.month.daysInMonth())
        throw std::runtime_error("the rebuild did not report every day of the month");

    const bench::Comparison comparison =
        bench::compare(settings.warmups, settings.rounds, oneStatement, rebuild);
    bench::printComparison(QStringLiteral("one INSERT ... SELECT"), QStringLiteral("month rebuild"),
                           comparison, targetRatio);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::runOnPlant(argc, argv, parseSettings, measure);
}
