// Loading the journal's day on the plant-size database: the data module's four
// shift queries closed and reopened for a busy day, as the journal window does,
// against the same four statements run on the bare connection (forward-only
// queries reading every value), in the same process and run.
#include "app/data_module.h"
#include "command_line.h"
#include "direct_query.h"
#include "harness.h"
#include "journal_day.h"
#include "plant_program.h"

#include <QCommandLineParser>
#include <cstdio>
#include <stdexcept>

namespace
{

constexpr double targetRatio = 1.5;
constexpr double targetPeakMib = 120;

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
        "Loading the journal's day (the four shift queries closed and reopened) against the same "
        "statements on the bare connection. The database is $SHOP_BENCH_DB (default "
        "shopbench_plant).",
        {{"day", "the day to load, YYYY-MM-DD (default: the busiest day)", "day"}},
        settings.rounds);
    settings.day = bench::dayOption(parser, "day");
    return settings;
}

// Checks that both sides read the same rows, then times them.
int measure(Settings& settings, TDataModule6& dataModule)
{
    if (!settings.day.isValid())
        settings.day = bench::busiestDay(dataModule.ADO_DB);
    bench::bindJournalDay(dataModule, settings.day);

    bench::DirectJournalDay direct(dataModule);
    const std::array<int, 4> directRows = direct.run();
    bench::loadJournalDay(dataModule, settings.day);
    std::printf("Journal day %s on %s: rows of shifts 1-4: %d %d %d %d\n",
                qPrintable(settings.day.toString(Qt::ISODate)), qPrintable(bench::plantDatabase()),
                directRows[0], directRows[1], directRows[2], directRows[3]);
    for (int shift = 1; shift <= 4; ++shift)
        if (dataModule.smenaQuery(shift).recordCount() != directRows[shift - 1])
            throw std::runtime_error("the journal and the direct statements disagree");

    const bench::Comparison comparison = bench::compare(
        settings.warmups, settings.rounds, [&] { direct.run(); },
        [&] { bench::loadJournalDay(dataModule, settings.day); });
    bench::printComparison(QStringLiteral("statements on the connection"),
                           QStringLiteral("journal queries reopened"), comparison, targetRatio);

    // The journal's queries are open now, as after the last load.
    const double peak = bench::peakResidentMib();
    std::printf("  peak resident memory (VmHWM)       %.1f MiB   target < %.0f: %s\n", peak,
                targetPeakMib, peak < targetPeakMib ? "met" : "MISSED");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::runOnPlant(argc, argv, parseSettings, measure);
}
