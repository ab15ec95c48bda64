// Opening the time sheet window for a month of a plant with 3,000 workers, as the journal's menu
// does (the month chosen, the three shift grids opened, the window shown), against the three
// grid statements alone on the bare connection, in the same process and run. Target: at most
// 1.5 times the three statements.
#include "app/data_module.h"
#include "app/forms.h"
#include "app/program.h"
#include "command_line.h"
#include "direct_query.h"
#include "harness.h"
#include "timesheet/timesheet_window.h"
#include "window_host.h"

#include <QSqlQuery>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace
{

constexpr double targetRatio = 1.5;

// The latest month of the database's time sheet.
QDate latestMonth(const db::Connection& connection)
{
    QSqlQuery query = connection.run(QStringLiteral(
        "select year, month from accounts_dep.h_tabel order by year desc, month desc limit 1"));
    if (!query.next())
        throw std::runtime_error("the database holds no time sheet");
    return QDate(query.value(0).toInt(), query.value(1).toInt(), 1);
}

int measure(int rounds)
{
    bench::WindowHost host;
    const QString database = bench::wideDatabase();
    Program program({QStringLiteral("shopclient"), database, QStringLiteral("127.0.0.1")});
    if (!program.started())
        throw std::runtime_error("the program did not start on " + database.toStdString());
    TDataModule6& dataModule = *forms().DataModule6;
    TForm19& window = *forms().Form19;
    const QDate month = latestMonth(dataModule.ADO_DB);

    std::array<db::Dataset*, 3> grids{&dataModule.H_Tabel_1, &dataModule.H_Tabel_2,
                                      &dataModule.H_Tabel_3};
    std::array<int, 3> shown{};
    host.onModal = [&](QDialog&) {
        for (int i = 0; i < 3; ++i)
            shown[i] = grids[i]->recordCount();
    };
    const auto openWindow = [&] { window.showForMonthOf(month); };
    openWindow();

    std::vector<bench::DirectQuery> direct;
    for (db::Dataset* grid : grids)
        direct.emplace_back(dataModule.ADO_DB, *grid);
    const auto runDirect = [&] {
        std::array<int, 3> rows{};
        for (int i = 0; i < 3; ++i)
            rows[i] = direct[i].run();
        return rows;
    };
    const std::array<int, 3> directRows = runDirect();
    std::printf("Time sheet window for %s on %s: rows of shifts 1-3: %d %d %d\n",
                qPrintable(month.toString(QStringLiteral("MM.yyyy"))), qPrintable(database),
                shown[0], shown[1], shown[2]);
    if (shown != directRows)
        throw std::runtime_error("the window and the direct statements disagree");

    const bench::Comparison comparison = bench::compare(3, rounds, runDirect, openWindow);
    bench::printComparison(QStringLiteral("three statements on the connection"),
                           QStringLiteral("time sheet window opened"), comparison, targetRatio);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::runWindowBenchmark(
        argc, argv,
        "Opening the time sheet window on the latest month of $SHOP_BENCH_WIDE_DB (default "
        "shopbench_wide, 3,000 workers) against its three grid statements.",
        measure);
}
