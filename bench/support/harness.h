#pragma once

#include <QString>
#include <QVector>
#include <functional>

namespace db
{
class Connection;
}

// A small timing harness for benchmarks that hold a subject against a
// baseline in the same process and run.
namespace bench
{

// Milliseconds of every measured round.
struct Timing {
    QVector<double> ms;
    double median() const;
    double min() const;
    double max() const;
};

struct Comparison {
    Timing baseline;
    Timing subject;
    double ratio() const { return subject.median() / baseline.median(); }
};

// Runs the two alternately, the order swapped every round so that drift and
// caches favour neither: `warmups` unmeasured rounds, then `rounds` measured.
Comparison compare(int warmups, int rounds, const std::function<void()>& baseline,
                   const std::function<void()>& subject);

// Prints the two timings.
void printTimings(const QString& baselineName, const QString& subjectName,
                  const Comparison& comparison);

// Prints the two timings and their ratio against the target ratio.
void printComparison(const QString& baselineName, const QString& subjectName,
                     const Comparison& comparison, double targetRatio);

// Prints a timing's median against a target in milliseconds.
void printMedianTarget(const QString& name, const Timing& timing, double targetMs);

// Peak and present resident memory of this process, in MiB (VmHWM and VmRSS
// of /proc/self/status).
double peakResidentMib();
double residentMib();

// The plant-size database the benchmarks read: $SHOP_BENCH_DB, by default
// "shopbench_plant" (bench/plant-db.sh makes it).
QString plantDatabase();

// The database with ten times the plant's history: $SHOP_BENCH_HISTORY_DB, by default
// "shopbench_plant10"; the plant of 3,000 workers and 20,000 operations:
// $SHOP_BENCH_WIDE_DB, by default "shopbench_wide"; the demo plant of sql/demo.sql:
// $SHOP_BENCH_DEMO_DB, by default "shopbench_demo". bench/run.sh makes them.
QString historyDatabase();
QString wideDatabase();
QString demoDatabase();

// The number of production records of the connection's database, as text.
QString recordCount(const db::Connection& connection);

// The program's connection string for a database on the local server.
QString connectionString(const QString& database);

} // namespace bench
