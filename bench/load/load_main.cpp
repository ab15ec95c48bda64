// The workstation load check: several processes write production records at
// once while their connections are killed, then the time sheet must still add
// up to the records and every acknowledged write must be there. See
// bench/README.md.
#include "command_line.h"
#include "harness.h"
#include "load_report.h"
#include "load_run.h"
#include "load_settings.h"
#include "load_worker.h"
#include "platform/db/connection.h"
#include "time_sheet_check.h"
#include "write_check.h"

#include <QCoreApplication>
#include <QLoggingCategory>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return bench::runProgram([] {
        const load::LoadSettings settings = load::parseSettings();
        if (settings.worker > 0) {
            // The driver warns of every failed statement; the log keeps their messages.
            QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
            load::runWorker(
                {settings.worker, settings.seconds, settings.database, settings.logPath});
            return 0;
        }
        const load::LoadRun run = load::runLoad(settings);
        db::Connection connection;
        connection.open(bench::connectionString(settings.database));
        load::printReport(settings, run, load::timeSheetViolations(connection),
                          load::daysOverHours(connection),
                          load::checkAcknowledgedWrites(connection, run.writes));
        return 0;
    });
}
