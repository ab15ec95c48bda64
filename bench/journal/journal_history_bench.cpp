// Loading the journal's day on a database with ten times the history (fifty years of records
// instead of five, the same plant) against loading the same day on the plant-size database:
// the data module's four shift queries closed and reopened as the journal window does, on two
// connections of one process, alternately. Target: the longer history costs at most 1.2 times
// as much.
#include "app/data_module.h"
#include "command_line.h"
#include "harness.h"
#include "journal_day.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace
{

constexpr double targetRatio = 1.2;

struct Settings {
    QDate day;
    int rounds = 100;
    int warmups = 5;
};

Settings parseSettings()
{
    QCommandLineParser parser;
    Settings settings;
    settings.rounds = bench::processCommandLine(
        parser,
        "Loading the journal's day on $SHOP_BENCH_HISTORY_DB (default shopbench_plant10) "
        "against the same day on $SHOP_BENCH_DB (default shopbench_plant).",
        {{"day", "the day to load, YYYY-MM-DD (default: the busiest day of $SHOP_BENCH_DB)",
          "day"}},
        settings.rounds);
    settings.day = bench::dayOption(parser, "day");
    return settings;
}

int measure(Settings& settings)
{
    TDataModule6 plant;
    plant.ADO_DB.open(bench::connectionString(bench::plantDatabase()));
    TDataModule6 history;
    history.ADO_DB.open(bench::connectionString(bench::historyDatabase()));
    if (!settings.day.isValid())
        settings.day = bench::busiestDay(plant.ADO_DB);
    bench::bindJournalDay(plant, settings.day);
    bench::bindJournalDay(history, settings.day);

    const std::pair<QString, TDataModule6*> loads[] = {{bench::plantDatabase(), &plant},
                                                       {bench::historyDatabase(), &history}};
    for (const auto& [database, dataModule] : loads) {
        bench::loadJournalDay(*dataModule, settings.day);
        std::printf(
            "Journal day %s on %s (%s records): rows of shifts 1-4: %d %d %d %d\n",
            qPrintable(settings.day.toString(Qt::ISODate)), qPrintable(database),
            qPrintable(bench::recordCount(dataModule->ADO_DB)),
            dataModule->smenaQuery(1).recordCount(), dataModule->smenaQuery(2).recordCount(),
            dataModule->smenaQuery(3).recordCount(), dataModule->smenaQuery(4).recordCount());
    }
    const bench::Comparison comparison = bench::compare(
        settings.warmups, settings.rounds, [&] { bench::loadJournalDay(plant, settings.day); },
        [&] { bench::loadJournalDay(history, settings.day); });
    bench::printComparison(QStringLiteral("day on ") + bench::plantDatabase(),
                           QStringLiteral("day on ") + bench::historyDatabase(), comparison,
                           targetRatio);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return bench::runProgram([] {
        Settings settings = parseSettings();
        return measure(settings);
    });
}
