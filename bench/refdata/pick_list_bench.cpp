// Opening the operation list for picking, as the production record dialog's "..." button does,
// on a plant with 20,000 operations: from the call to the list shown with its rows read. Beside
// it, the list's statement alone on the bare connection. Target: at most 300 ms (median).
#include "app/data_module.h"
#include "app/forms.h"
#include "app/program.h"
#include "command_line.h"
#include "direct_query.h"
#include "harness.h"
#include "refdata/operation_list.h"
#include "window_host.h"

#include <QElapsedTimer>
#include <cstdio>
#include <stdexcept>

namespace
{

constexpr double targetMs = 300;

int measure(int rounds)
{
    bench::WindowHost host;
    const QString database = bench::wideDatabase();
    Program program({QStringLiteral("shopclient"), database, QStringLiteral("127.0.0.1")});
    if (!program.started())
        throw std::runtime_error("the program did not start on " + database.toStdString());
    TForm4& list = *forms().Form4;
    TDataModule6& dataModule = *forms().DataModule6;

    int rows = 0;
    host.onModal = [&](QDialog&) { rows = dataModule.Oper.recordCount(); };
    const auto openForPicking = [&] { list.pick({}, [](const PickedOperation&) {}); };
    bench::DirectQuery direct(dataModule.ADO_DB, dataModule.Oper);
    openForPicking();
    const int directRows = direct.run();
    std::printf("Operation list for picking on %s: %d operations listed\n", qPrintable(database),
                rows);
    if (rows != directRows || rows == 0)
        throw std::runtime_error("the list and its statement disagree");

    const bench::Comparison comparison = bench::compare(
        3, rounds, [&] { direct.run(); }, openForPicking);
    bench::printTimings(QStringLiteral("statement on the connection"),
                        QStringLiteral("list opened for picking"), comparison);
    bench::printMedianTarget(QStringLiteral("list opened for picking"), comparison.subject,
                             targetMs);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::runWindowBenchmark(
        argc, argv,
        "Opening the operation list for picking on $SHOP_BENCH_WIDE_DB (default "
        "shopbench_wide, 20,000 operations).",
        measure);
}
