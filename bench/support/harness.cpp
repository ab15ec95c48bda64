/*
 * Timing and reporting helpers for the benchmarks. compare runs a baseline and a subject in
 * alternating order and stores each measured round's milliseconds in a Comparison. Timing reduces
 * those lists to a median, minimum and maximum. The print functions write fixed-width lines to
 * standard output. Memory figures are read from the Linux /proc/self/status file, and database
 * names come from environment variables with built-in fallbacks.
 */
#include "harness.h"

#include "app/connection_string.h"
#include "platform/db/connection.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench
{

namespace
{

double millisecondsOf(const std::function<void()>& work)
{
    // steady_clock is monotonic, so a change to the wall clock during the work cannot distort the
    // time.
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// Answers the named field of /proc/self/status in kB, for example 20480 for "VmHWM:   20480 kB".
// It answers -1 when the file cannot be opened or the field is absent.
double statusKib(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // MultilineOption lets ^ anchor at the start of every line, not only at the start of the whole
    // file.
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(key)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

} // namespace

double Timing::median() const
{
    // Sorting a copy leaves ms in round order.
    QVector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype n = sorted.size();
    if (n == 0)
        return 0;
    // With {3, 1, 2}, n is 3 and the middle value 2 is returned. With {4, 1, 3, 2}, the result is
    // (2 + 3) / 2 = 2.5. An empty list gives 0.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double Timing::min() const
{
    // An empty timing reports 0, which matches median.
    return ms.isEmpty() ? 0 : *std::min_element(ms.begin(), ms.end());
}

double Timing::max() const
{
    return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

Comparison compare(int warmups, int rounds, const std::function<void()>& baseline,
                   const std::function<void()>& subject)
{
    Comparison result;
    // With 3 warmups and 20 rounds there are 23 iterations. Both sides run in every iteration, but
    // the first 3 are discarded. Even rounds run the baseline first.
    for (int round = 0; round < warmups + rounds; ++round) {
        const bool baselineFirst = round % 2 == 0;
        const double first = millisecondsOf(baselineFirst ? baseline : subject);
        const double second = millisecondsOf(baselineFirst ? subject : baseline);
        if (round < warmups)
            continue;
        // first and second are mapped back to their side, so each timing gets exactly one value
        // per measured round.
        result.baseline.ms << (baselineFirst ? first : second);
        result.subject.ms << (baselineFirst ? second : first);
    }
    return result;
}

void printTimings(const QString& baselineName, const QString& subjectName,
                  const Comparison& comparison)
{
    auto print = [](const QString& name, const Timing& timing) {
        std::printf("  %-34s median %8.3f ms   min %8.3f   max %8.3f   (%lld rounds)\n",
                    qPrintable(name), timing.median(), timing.min(), timing.max(),
                    static_cast<long long>(timing.ms.size()));
    };
    print(baselineName, comparison.baseline);
    print(subjectName, comparison.subject);
}

void printComparison(const QString& baselineName, const QString& subjectName,
                     const Comparison& comparison, double targetRatio)
{
    printTimings(baselineName, subjectName, comparison);
    // The subject median divided by the baseline median: 12 ms against 10 ms gives 1.2, which
    // meets a 1.25 target.
    const double ratio = comparison.ratio();
    std::printf("  ratio (medians)                    %.3f   target <= %.2f: %s\n", ratio,
                targetRatio, ratio <= targetRatio ? "met" : "MISSED");
}

void printMedianTarget(const QString& name, const Timing& timing, double targetMs)
{
    const double median = timing.median();
    std::printf("  %-34s median %8.3f ms   target <= %.0f ms: %s\n", qPrintable(name), median,
                targetMs, median <= targetMs ? "met" : "MISSED");
}

double peakResidentMib()
{
    // VmHWM is the peak resident size. A failed read of -1 kB comes out as a small negative MiB
    // value.
    return statusKib("VmHWM") / 1024;
}

double residentMib()
{
    return statusKib("VmRSS") / 1024;
}

namespace
{

QString databaseNamed(const char* variable, const char* fallback)
{
    // An unset variable and an empty variable both fall back to the default name.
    const QString name = qEnvironmentVariable(variable);
    return name.isEmpty() ? QString::fromLatin1(fallback) : name;
}

} // namespace

QString plantDatabase()
{
    return databaseNamed("SHOP_BENCH_DB", "shopbench_plant");
}

QString historyDatabase()
{
    return databaseNamed("SHOP_BENCH_HISTORY_DB", "shopbench_plant10");
}

QString wideDatabase()
{
    return databaseNamed("SHOP_BENCH_WIDE_DB", "shopbench_wide");
}

QString demoDatabase()
{
    return databaseNamed("SHOP_BENCH_DEMO_DB", "shopbench_demo");
}

QString recordCount(const db::Connection& connection)
{
    QSqlQuery query = connection.run(QStringLiteral("select count(*) from accounts_dep.smena"));
    // Reads the single count row as text, or an empty string when no row comes back.
    return query.next() ? query.value(0).toString() : QString();
}

QString connectionString(const QString& database)
{
    return connection_string::compose(database,
                                      QString::fromLatin1(connection_string::defaultServer));
}

} // namespace bench
