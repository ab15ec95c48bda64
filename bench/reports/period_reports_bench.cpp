// Preparing each of the four period reports for a month of the plant-size database (the query
// closed, opened for the month and laid out into pages, as the report window does before its
// preview), against the same statement run alone on the bare connection (a forward-only query
// reading every value), in the same process and run.
#include "app/data_module.h"
#include "app/forms.h"
#include "command_line.h"
#include "direct_query.h"
#include "harness.h"
#include "plant_program.h"
#include "report_month.h"
#include "reports/detailed_product_report.h"
#include "reports/detailed_worker_report.h"
#include "reports/product_report.h"
#include "reports/worker_report.h"

#include <QCommandLineParser>
#include <cstdio>
#include <stdexcept>

namespace
{

constexpr double targetRatio = 1.5;

// What the report window does for a report button, up to the preview.
void prepareForMonth(PeriodReport& report, const QDate& month)
{
    bench::openForMonth(report, month);
    report.Prepare();
    report.query().close();
}

struct Settings {
    QDate month;
    int rounds = 20;
    int warmups = 3;
};

Settings parseSettings()
{
    QCommandLineParser parser;
    Settings settings;
    settings.rounds = bench::processCommandLine(
        parser,
        "Preparing the four period reports for a month against their statements on the bare "
        "connection. The database is $SHOP_BENCH_DB (default shopbench_plant).",
        {{"month", "the month, YYYY-MM (default: the month with most records)", "m"}},
        settings.rounds);
    settings.month = bench::monthOption(parser, "month");
    return settings;
}

// Times each report against its statement.
int measure(Settings& settings, TDataModule6& dataModule)
{
    // The report definitions reach the connection through the window registry.
    forms().DataModule6 = &dataModule;
    if (!settings.month.isValid())
        settings.month = bench::busiestMonth(dataModule.ADO_DB);

    TForm16 workers;
    TForm17 products;
    TForm20 detailedWorkers;
    TForm21 detailedProducts;
    const std::pair<const char*, PeriodReport*> reports[] = {
        {"Worker report", &workers},
        {"Product report", &products},
        {"Detailed worker report", &detailedWorkers},
        {"Detailed product report", &detailedProducts},
    };
    for (const auto& [name, report] : reports) {
        prepareForMonth(*report, settings.month);
        bench::DirectQuery direct(dataModule.ADO_DB, report->query());
        const int rows = direct.run();
        std::printf("%s %s on %s: %d rows, %lld pages\n", name,
                    qPrintable(settings.month.toString(QStringLiteral("yyyy-MM"))),
                    qPrintable(bench::plantDatabase()), rows,
                    static_cast<long long>(report->Prepared.pages.size()));
        const bench::Comparison comparison = bench::compare(
            settings.warmups, settings.rounds, [&] { direct.run(); },
            [&] { prepareForMonth(*report, settings.month); });
        bench::printComparison(QStringLiteral("statement on the connection"),
                               QStringLiteral("report prepared"), comparison, targetRatio);
    }
    forms().DataModule6 = nullptr;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::runOnPlant(argc, argv, parseSettings, measure);
}
