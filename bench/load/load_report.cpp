/*
 * Turns a finished load run into the printed report: counts of operations by kind and outcome, the
 * most frequent failure messages, each process's write count and longest stall, the kills, and the
 * violations the checks found. printReport calls the helpers in that order and then adds all
 * violations into one verdict against the target process count.
 */
#include "load_report.h"

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace load
{

namespace
{

// A process writes again soon after its connection was killed; a lock wait or
// a month rebuild takes far less.
constexpr double stallTargetSeconds = 10;

// A lost connection's message begins with the same sentence; the driver's own words end it.
QString errorTail(const QString& message)
{
    // Messages over 100 characters keep only their last 100 behind an ellipsis, so the count
    // groups failures by the driver's own closing words.
    constexpr int shown = 100;
    return message.size() <= shown ? message : QStringLiteral("…") + message.right(shown);
}

// The messages of failed writes, most frequent first, with their counts.
void printFailures(const std::vector<LoggedWrite>& writes)
{
    QMap<QString, int> counts;
    for (const LoggedWrite& write : writes)
        if (write.outcome == Outcome::Failed)
            ++counts[errorTail(write.error)];
    std::vector<std::pair<int, QString>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.emplace_back(it.value(), it.key());
    // Pairs compare count first, so the sort puts the most frequent first; equal counts fall back
    // to the message in reverse order. Only the top five are printed.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a > b; });
    for (size_t i = 0; i < std::min<size_t>(ranked.size(), 5); ++i)
        std::printf("      %6d x %s\n", ranked[i].first, qPrintable(ranked[i].second));
}

void printOperations(const LoadSettings& settings, const std::vector<LoggedWrite>& writes)
{
    // Both tables hold five slots indexed by the enum value, and the kind line reads slots 0 to 4
    // as adds, changes, deletes, acceptances and rebuilds.
    int byKind[5] = {};
    int byOutcome[5] = {};
    for (const LoggedWrite& write : writes) {
        ++byKind[int(write.kind)];
        ++byOutcome[int(write.outcome)];
    }
    const double total = double(writes.size());
    std::printf("  operations                         %.0f in %d s: %.1f per s, %.1f acknowledged "
                "per s\n",
                total, settings.seconds, total / settings.seconds,
                byOutcome[int(Outcome::Written)] / double(settings.seconds));
    std::printf("    adds %d, changes %d, deletes %d, acceptances %d, month rebuilds %d\n",
                byKind[0], byKind[1], byKind[2], byKind[3], byKind[4]);
    std::printf("    written %d, duplicate %d, record gone or changed meanwhile %d, day past 24 "
                "hours %d, failed %d\n",
                byOutcome[int(Outcome::Written)], byOutcome[int(Outcome::Duplicate)],
                byOutcome[int(Outcome::Missing)], byOutcome[int(Outcome::TooManyHours)],
                byOutcome[int(Outcome::Failed)]);
    printFailures(writes);
}

// The writes of each process, and its longest time without one: a process whose
// connection is never opened again after a kill stops writing for good.
void printProcesses(const LoadSettings& settings, const std::vector<LoggedWrite>& writes)
{
    // With no writes nothing is printed, not even the stall line.
    if (writes.empty())
        return;
    qint64 firstNs = writes.front().startNs;
    qint64 lastNs = writes.front().endNs;
    // One list for each process index from 0 up to the count; at() raises if a log carries a
    // higher index.
    std::vector<std::vector<const LoggedWrite*>> byProcess(size_t(settings.processes) + 1);
    for (const LoggedWrite& write : writes) {
        firstNs = std::min(firstNs, write.startNs);
        lastNs = std::max(lastNs, write.endNs);
        byProcess.at(size_t(write.process)).push_back(&write);
    }
    QStringList counts;
    qint64 longestNs = 0;
    int stalled = 0;
    for (int index = 1; index <= settings.processes; ++index) {
        const std::vector<const LoggedWrite*>& own = byProcess[size_t(index)];
        counts << QString::number(own.size());
        // Gaps are measured from the first start of any write in the run, so a process that is
        // slow to begin also counts as stalled; for example, a first write that starts 4 s in is a
        // 4 s stall.
        qint64 previousEndNs = firstNs;
        for (const LoggedWrite* write : own) {
            // Only a strictly longer gap replaces the record, so on a tie the lower process index
            // is named.
            if (write->startNs - previousEndNs > longestNs) {
                longestNs = write->startNs - previousEndNs;
                stalled = index;
            }
            // Taking the larger end keeps it from moving backwards if writes overlap.
            previousEndNs = std::max(previousEndNs, write->endNs);
        }
        // The time from a process's last write to the run's last end counts too, which catches a
        // process that stopped for good.
        if (lastNs - previousEndNs > longestNs) {
            longestNs = lastNs - previousEndNs;
            stalled = index;
        }
    }
    std::printf("    per process %s\n", qPrintable(counts.join(QStringLiteral(", "))));
    const double longest = longestNs / 1e9;
    std::printf("  longest stall of a process         %.1f s (process %d)   target under %.0f s: "
                "%s\n",
                longest, stalled, stallTargetSeconds,
                longest < stallTargetSeconds ? "met" : "MISSED");
}

} // namespace

void printReport(const LoadSettings& settings, const LoadRun& run, int timeSheetViolations,
                 int daysOverHours, const WriteFindings& findings)
{
    std::printf("Workstation load on %s: %d processes for %d s, a connection killed every %d s "
                "on average\n",
                qPrintable(settings.database), settings.processes, settings.seconds,
                settings.killEverySeconds);
    printOperations(settings, run.writes);
    printProcesses(settings, run.writes);
    std::printf("  connections killed                 %d (%d times the process had none named)\n",
                run.kills, run.killsMissed);
    std::printf("  time sheet violations              %d\n", timeSheetViolations);
    std::printf("  worker days past 24 hours          %d\n", daysOverHours);
    std::printf("  acknowledged writes checked        %d on %d records (%d adds' keys lost)\n",
                findings.acknowledgedWrites, findings.recordsChecked, findings.unknownKeys);
    std::printf("    of them carrying the version read %d; writes refused as another of "
                "their version landed first %d\n",
                findings.versionedWrites, findings.refusedAsStale);
    std::printf("  acknowledged write violations      %lld\n",
                static_cast<long long>(findings.violations.size()));
    for (const QString& violation : findings.violations.mid(0, 10))
        std::printf("    %s\n", qPrintable(violation));

    const long long violations = timeSheetViolations + daysOverHours + findings.violations.size();
    // A run at any other process count reports that instead of met or missed, whatever its
    // violations.
    const char* verdict = settings.processes != targetProcesses ? "not run at 8 processes"
                          : violations == 0                     ? "met"
                                                                : "MISSED";
    std::printf("  violations                         %lld   target 0 at %d processes: %s\n",
                violations, targetProcesses, verdict);
}

} // namespace load
