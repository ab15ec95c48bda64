// Loading the journal's day on the plant-size database: the data module's four
// shift queries closed and reopened for a busy day, as the journal window does,
// against the same four statements run on the bare connection (forward-only
// queries reading every value), in the same process and run.
#include "app/data_module.h"
#include "app/shared_statements.h"
#include "command_line.h"
#include "harness.h"
#include "platform/db/error.h"
#include "platform/db/parameters.h"
#include "platform/db/sql_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>
#include <cstdio>
#include <stdexcept>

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

// The four statements as the data module sends them, with the parameters
// turned into positional markers once, up front.
class DirectLoad
{
public:
    DirectLoad(const db::Connection& connection, const QDate& day)
        : connection_(connection), day_(day.startOfDay())
    {
        for (int shift = 1; shift <= 4; ++shift) {
            const db::ParsedStatement parsed =
                db::parseParameters(db::joinLines(shared_statements::smena(shift)));
            if (parsed.bindOrder != QStringList{QStringLiteral("data"), QStringLiteral("ok")})
                throw std::runtime_error("unexpected parameters in a shift query");
            statements_[shift - 1] = parsed.text;
        }
    }

    // Runs the four and reads every value; answers the rows of each.
    std::array<int, 4> run()
    {
        std::array<int, 4> rows{};
        for (int i = 0; i < 4; ++i) {
            QSqlQuery query(connection_.handle());
            query.setForwardOnly(true);
            if (!query.prepare(statements_[i]))
                throw std::runtime_error("prepare failed");
            query.addBindValue(day_);
            query.addBindValue(notStored);
            if (!query.exec())
                throw std::runtime_error(qPrintable(db::driverMessage(query.lastError())));
            const int columns = query.record().count();
            while (query.next()) {
                for (int c = 0; c < columns; ++c)
                    nonNull_ += query.value(c).isNull() ? 0 : 1;
                ++rows[i];
            }
        }
        return rows;
    }

private:
    const db::Connection& connection_;
    QDateTime day_;
    std::array<QString, 4> statements_;
    long long nonNull_ = 0;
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

Settings parseSettings(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Loading the journal's day (the four shift queries closed and reopened) against the same "
        "statements on the bare connection. The database is $SHOP_BENCH_DB (default "
        "shopbench_plant).");
    parser.addHelpOption();
    parser.addOption({"day", "the day to load, YYYY-MM-DD (default: the busiest day)", "day"});
    parser.addOption({"rounds", "measured rounds (default 100)", "n"});
    parser.process(app);
    Settings settings;
    settings.day = bench::dayOption(parser, "day");
    settings.rounds = bench::countOption(parser, "rounds", settings.rounds);
    return settings;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return bench::runProgram([&] {
        Settings settings = parseSettings(app);
        TDataModule6 dataModule;
        dataModule.ADO_DB.open(bench::connectionString(bench::plantDatabase()));
        if (!settings.day.isValid())
            settings.day = busiestDay(dataModule.ADO_DB);
        for (int shift = 1; shift <= 4; ++shift)
            dataModule.smenaQuery(shift).setParam(QStringLiteral("ok"), notStored);

        DirectLoad direct(dataModule.ADO_DB, settings.day);
        const std::array<int, 4> directRows = direct.run();
        loadJournalDay(dataModule, settings.day);
        std::printf("Journal day %s on %s: rows of shifts 1-4: %d %d %d %d\n",
                    qPrintable(settings.day.toString(Qt::ISODate)),
                    qPrintable(bench::plantDatabase()), directRows[0], directRows[1], directRows[2],
                    directRows[3]);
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
    });
}
