/*
 * Reads the load check's command-line options and environment into LoadSettings, passing the
 * struct's defaults for count options that are not given.
 */
#include "load_settings.h"

#include "command_line.h"
#include "load_plant.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace load
{

LoadSettings parseSettings()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Workstation load: processes with a connection each add, change, move, delete and accept "
        "production records of a few busy days and rebuild their months, while the connection of "
        "a random process is killed every few seconds; then the time sheet and every "
        "acknowledged write are checked. The database ($SHOP_BENCH_LOAD_DB, default "
        "shopbench_load) is made afresh.");
    parser.addHelpOption();
    parser.addOptions(
        {{"processes", "processes writing at once (default 8)", "n"},
         {"seconds", "how long they write (default 60)", "s"},
         {"kill-every", "mean seconds between two killed connections (default 3)", "s"},
         {"keep-logs", "keep the processes' logs in this folder", "folder"},
         {"worker", "run as load process n (started by the check itself)", "n"},
         {"log", "the load process's log file", "path"}});
    // process() handles --help and stops on unknown options before any value is read.
    parser.process(*QCoreApplication::instance());

    LoadSettings settings;
    settings.processes = bench::countOption(parser, "processes", settings.processes);
    settings.seconds = bench::countOption(parser, "seconds", settings.seconds);
    settings.killEverySeconds = bench::countOption(parser, "kill-every", settings.killEverySeconds);
    // A worker index of 0 means this run is the check itself; main starts a worker only for a
    // positive index.
    settings.worker = bench::countOption(parser, "worker", 0);
    settings.logPath = parser.value("log");
    settings.keptLogs = parser.value("keep-logs");
    // The database comes only from the environment and is checked at once, so a refused name stops
    // the run before anything is dropped.
    settings.database = qEnvironmentVariable("SHOP_BENCH_LOAD_DB", "shopbench_load");
    checkDatabaseName(settings.database);
    return settings;
}

} // namespace load
