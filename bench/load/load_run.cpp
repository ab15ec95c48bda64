/*
 * Runs one load. It recreates the database, starts the processes as copies of this program in
 * worker mode, and kills random backends from this process until the load time is up. It then
 * waits for each process and appends its log to the run's writes, tagged with its index. Any
 * process that fails or overruns ends the run with an exception.
 */
#include "load_run.h"

#include "backend_killer.h"
#include "harness.h"
#include "load_plant.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>

namespace load
{

namespace
{

// Set in the environment of every load process.
constexpr const char* loadProcessMark = "SHOP_BENCH_LOAD_PROCESS";

QString logPath(const QString& folder, int index)
{
    return QDir(folder).filePath(QStringLiteral("process-%1.log").arg(index));
}

std::unique_ptr<QProcess> startProcess(const LoadSettings& settings, const QString& logs, int index)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(QCoreApplication::applicationFilePath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The mark lets runLoad, if called in a child, refuse to act as the check.
    environment.insert(QString::fromLatin1(loadProcessMark), QStringLiteral("1"));
    process->setProcessEnvironment(environment);
    process->setArguments({"--worker", QString::number(index), "--seconds",
                           QString::number(settings.seconds), "--log", logPath(logs, index)});
    // Output is discarded, while the error channel stays on this console.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    if (!process->waitForStarted())
        throw std::runtime_error("cannot start load process " + std::to_string(index));
    return process;
}

void killWhileRunning(const LoadSettings& settings, LoadRun& run)
{
    db::Connection killer;
    killer.open(bench::connectionString(settings.database));
    std::mt19937 random{std::random_device{}()};
    // Pauses are drawn evenly between half and one and a half times the mean; with a mean of 3 s
    // that is 1500 to 4500 ms.
    std::uniform_int_distribution<int> pauseMs(settings.killEverySeconds * 500,
                                               settings.killEverySeconds * 1500);
    std::uniform_int_distribution<int> victim(1, settings.processes);
    const qint64 loadMs = qint64(settings.seconds) * 1000;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The sleep is cut to the time left, so the loop ends close to the load's end instead of a
        // whole pause later.
        QThread::msleep(ulong(std::min<qint64>(pauseMs(random), loadMs - clock.elapsed())));
        if (clock.elapsed() >= loadMs)
            return;
        if (killBackendOf(killer, victim(random)))
            ++run.kills;
        else
            ++run.killsMissed;
    }
}

void readLog(const QString& path, int index, std::vector<LoggedWrite>& writes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    QTextStream lines(&file);
    QString line;
    while (lines.readLineInto(&line)) {
        writes.push_back(fromLine(line));
        // The process index comes from the log's file, not from its lines.
        writes.back().process = index;
    }
}

} // namespace

LoadRun runLoad(const LoadSettings& settings)
{
    // A load process that took itself for the check would start processes of its own.
    if (qEnvironmentVariableIsSet(loadProcessMark))
        throw std::runtime_error("a load process runs only with --worker");
    makeDatabase(settings.database);
    QTemporaryDir temporary;
    // The temporary folder is made and checked even when logs are kept elsewhere, and it is
    // removed when it goes out of scope.
    const QString logs = settings.keptLogs.isEmpty() ? temporary.path() : settings.keptLogs;
    if (!temporary.isValid() || !QDir().mkpath(logs))
        throw std::runtime_error("cannot make a folder for the logs");
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int index = 1; index <= settings.processes; ++index)
        processes.push_back(startProcess(settings, logs, index));

    LoadRun run;
    killWhileRunning(settings, run);

    // A process stuck on a lock past its time is a fault too, not a reason to wait forever.
    const int graceMs = 120 * 1000;
    // Processes are waited for in start order, each with its own grace, so the total wait can
    // exceed 120 s.
    for (int index = 1; index <= settings.processes; ++index) {
        QProcess& process = *processes[size_t(index - 1)];
        if (!process.waitForFinished(graceMs)) {
            process.kill();
            process.waitForFinished();
            throw std::runtime_error("load process " + std::to_string(index) +
                                     " did not end in time");
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            throw std::runtime_error("load process " + std::to_string(index) + " failed");
        // A log is read only after its process exited normally with code 0.
        readLog(logPath(logs, index), index, run.writes);
    }
    return run;
}

} // namespace load
