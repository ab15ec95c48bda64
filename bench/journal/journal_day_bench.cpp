// Loading the journal's day on the plant-size database: the data module's four
// shift queries closed and reopened for a busy day, as the journal window does,
// against the same four statements run on the bare connection (forward-only
// queries reading every value), in the same process and run.
#include "app/data_module.h"
#include "command_line.h"
#include "direct_query.h"
#include "harness.h"
#include "plant_program.h"

#include <QCommandLineParser>
#include <QSqlQuery>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace
{

constexpr double targetRatio = 1.5;
constexpr double targetPeakMib = 120;
const QString notStored = QStringLiteral("ta"); // the acceptance mark the login binds

// The day with the most records.
QDate busiestDay(const db::Connection& connection)
{
    QSqlQuery query = connection.run(QStringLiteral(
        "select data from accounts_dep.smena group by data order by count(*) desc, data limit 1"));
    if (!query.next())
        throw std::runtime_error("the database holds no production records");
    return query.value(0).toDate();
}

// The four shift queries' statements with the values they bind, run alone on the bare
// connection.
class DirectLoad
{
public:
    explicit DirectLoad(TDataModule6& dataModule)
    {
        for (int shift = 1; shift <= 4; ++shift)
            queries_.emplace_back(dataModule.ADO_DB, dataModule.smenaQuery(shift));
    }

    // Runs the four and reads every value; answers the rows of each.
    std::array<int, 4> run()
    {
        std::array<int, 4> rows{};
        for (int i = 0; i < 4; ++i)
            rows[i] = queries_[i].run();
        return rows;
    }

private:
    std::vector<bench::DirectQuery> queries_;
};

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
        settings.day = busiestDay(dataModule.ADO_DB);
    for (int shift = 1; shift <= 4; ++shift) {
        db::Dataset& query = dataModule.smenaQuery(shift);
        query.setParam(QStringLiteral("ok"), notStored);
        query.setParam(QStringLiteral("data"), settings.day);
    }

    DirectLoad direct(dataModule);
    const std::array<int, 4> directRows = direct.run();
    loadJournalDay(dataModule, settings.day);
    std::printf("Journal day %s on %s: rows of shifts 1-4: %d %d %d %d\n",
                qPrintable(settings.day.toString(Qt::ISODate)), qPrintable(bench::plantDatabase()),
                directRows[0], directRows[1], directRows[2], directRows[3]);
    for (int shift = 1; shift <= 4; ++shift)
        if (dataModule.smenaQuery(shift).recordCount() != directRows[shift - 1])
            throw std::runtime_error("the journal and the direct statements disagree");

    const bench::Comparison comparison = bench::compare(
        settings.warmups, settings.rounds, [&] { direct.run(); },
        [&] { loadJournalDay(dataModule, settings.day); });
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
