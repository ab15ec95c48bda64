// The legacy import of 100,000 time sheet rows from a SQLite file and
// 1,000,000 production records through the program's own connection (as in the
// program, a PostgreSQL database: here the benchmark's, whose search path puts
// a table "smena" of its schema legacy first), every step with its
// transaction, key generators and progress label, against PostgreSQL's COPY of
// the same rows from CSV files, in the same run and alternately. Targets: the import moves rows at
// 50% or more of COPY's rate, that is, it takes at most 1/0.5 times as long, with a peak resident
// memory under 200 MiB. Beside it, the rates of reading the source alone and
// of writing alone, which bound what the import can reach.
#include "app/data_module.h"
#include "app/forms.h"
#include "command_line.h"
#include "harness.h"
#include "legacy_file.h"
#include "migration/batch_writer.h"
#include "migration/import_steps.h"
#include "migration/legacy_import.h"
#include "migration/reading_thread.h"
#include "migration/source_reader.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace
{

constexpr double targetShare = 0.50;
constexpr double targetPeakMib = 200;
const QString benchDatabase = QStringLiteral("shopbench_import");

struct Settings {
    int timeSheetRows;
    int recordRows;
    int rounds;
    int writeSampleRows = 200000;
};

Settings parseSettings()
{
    QCommandLineParser parser;
    const int rounds = bench::processCommandLine(
        parser,
        "The legacy import of a generated SQLite file against COPY of the same rows into the "
        "database shopbench_import, which it makes afresh.",
        {{"time-sheets", "rows of H_TABEL (default 100000)", "n"},
         {"records", "rows of smena (default 1000000)", "n"}},
        3);
    return {bench::countOption(parser, "time-sheets", 100000),
            bench::countOption(parser, "records", 1000000), rounds};
}

void psql(const QString& database, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("wxlmpto"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("psql"), QStringList{"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h",
                                                      "127.0.0.1", "-U", "sys", "-d", database} +
                                              arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("psql: " + process.readAllStandardError().toStdString());
}

// The database made afresh, with the records the import reads as "smena" in a
// table of their own ahead of the program's schema on the search path.
void makeDatabase(const LegacyFile& legacy)
{
    psql("postgres", {"-c", "drop database if exists " + benchDatabase + " with (force)", "-c",
                      "create database " + benchDatabase +
                          " template template0 encoding 'UTF8' lc_collate 'C.UTF-8' "
                          "lc_ctype 'C.UTF-8'"});
    psql(benchDatabase, {"-f", QStringLiteral(SHOP_SOURCE_DIR "/sql/schema.sql")});
    psql(benchDatabase,
         {"-c", "create schema legacy", "-c",
          "create table legacy.smena as select * from accounts_dep.smena with no data", "-c",
          "alter table legacy.smena add primary key (id)", "-c",
          QStringLiteral("\\copy legacy.smena (%1) from '%2' csv")
              .arg(recordColumns, legacy.records),
          "-c", "analyze legacy.smena", "-c",
          "alter database " + benchDatabase +
              " set search_path = legacy, \"$user\", public, accounts_dep"});
}

// Where each filled table is read: the time sheet from the file, the records
// through the program's connection.
QString sourceOf(const QString& table, const QString& legacyDatabase)
{
    return table == QLatin1String("smena")
               ? bench::connectionString(benchDatabase)
               : QStringLiteral("DRIVER=SQLite3;Database=") + legacyDatabase;
}

// The data sources the import opens: "Tabel" on the file, "Tabel_PgSQL" on
// the benchmark's database.
void writeOdbcIni(const QString& path, const QString& legacyDatabase)
{
    QFile file(path);
    const QString text = QStringLiteral("[Tabel]\nDriver = SQLite3\nDatabase = %1\n\n"
                                        "[Tabel_PgSQL]\nDriver = PostgreSQL Unicode\n"
                                        "Servername = 127.0.0.1\nPort = 5432\nDatabase = %2\n"
                                        "Username = sys\nPassword = wxlmpto\n")
                             .arg(legacyDatabase, benchDatabase);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

double timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

const migration::ImportStep& stepOf(const QString& source)
{
    for (const migration::ImportStep& step : migration::importSteps())
        if (step.source == source)
            return step;
    throw std::runtime_error("no import step reads " + source.toStdString());
}

// The steps the file fills: the time sheet and the production records.
const QStringList filledSources{QStringLiteral("H_TABEL"), QStringLiteral("smena")};

// Reads the filled tables through the import's reader and drops the rows.
void readOnly(const QString& legacyDatabase)
{
    for (const QString& table : filledSources) {
        db::Connection source;
        source.open(sourceOf(table, legacyDatabase));
        migration::SourceReader reader(source, stepOf(table), migration::ReadingThread::blockRows,
                                       migration::ReadingThread::rangeRows);
        migration::ColumnArrays block;
        while (reader.read(block)) {
        }
    }
}

// Rows read ahead into memory, then written alone: answers the writing's
// milliseconds for that many rows of each table.
struct WriteSample {
    std::vector<migration::ColumnArrays> blocks;
    int rows = 0;
};

WriteSample readSample(const QString& legacyDatabase, const QString& table, int rows)
{
    db::Connection source;
    source.open(sourceOf(table, legacyDatabase));
    migration::SourceReader reader(source, stepOf(table), migration::ReadingThread::blockRows,
                                   migration::ReadingThread::rangeRows);
    WriteSample sample;
    migration::ColumnArrays block;
    while (sample.rows < rows && reader.read(block)) {
        sample.rows += block.rows;
        sample.blocks.push_back(std::move(block));
    }
    return sample;
}

double writeOnlyMs(db::Connection& target, const QString& table, const WriteSample& sample)
{
    const migration::ImportStep& step = stepOf(table);
    const double ms = timed([&] {
        db::Transaction transaction(target);
        // Without the per-record history, as the import writes.
        target.execute(QStringLiteral("set local shop.history = 'off'"));
        migration::BatchWriter writer(target, step);
        for (const migration::ColumnArrays& block : sample.blocks)
            writer.write(block);
        transaction.commit();
    });
    target.execute(QStringLiteral("truncate ") + step.target);
    return ms;
}

// The rates of reading alone and writing alone, each in rows a second.
void measureParts(const QString& legacyDatabase, db::Connection& target, const Settings& settings)
{
    const int rows = settings.timeSheetRows + settings.recordRows;
    const double readMs = timed([&] { readOnly(legacyDatabase); });
    double writeMs = 0;
    for (const QString& table : filledSources) {
        const WriteSample sample = readSample(legacyDatabase, table, settings.writeSampleRows);
        const int tableRows =
            table == QLatin1String("smena") ? settings.recordRows : settings.timeSheetRows;
        writeMs += writeOnlyMs(target, table, sample) / sample.rows * tableRows;
    }
    std::printf("  reading alone %.0f rows/s (%.0f ms), writing alone %.0f rows/s (%.0f ms, "
                "from up to %d rows a table read ahead)\n",
                rows / readMs * 1000, readMs, rows / writeMs * 1000, writeMs,
                settings.writeSampleRows);
}

int run(const Settings& settings)
{
    QTemporaryDir folder;
    // Before any connection: the driver manager keeps what it looked up.
    qputenv("ODBCINI", QFile::encodeName(folder.filePath(QStringLiteral("odbc.ini"))));

    std::printf("making the legacy file (%d time sheet rows, %d records) and the database %s\n",
                settings.timeSheetRows, settings.recordRows, qPrintable(benchDatabase));
    const LegacyFile legacy =
        makeLegacyFile(folder.path(), settings.timeSheetRows, settings.recordRows);
    writeOdbcIni(folder.filePath(QStringLiteral("odbc.ini")), legacy.database);
    makeDatabase(legacy);

    TDataModule6 dataModule;
    dataModule.ADO_DB.open(bench::connectionString(benchDatabase));
    forms().DataModule6 = &dataModule;
    db::Connection target;
    target.open(bench::connectionString(benchDatabase));
    const QString emptyTargets = QStringLiteral(
        "truncate accounts_dep.h_tabel, accounts_dep.smena, accounts_dep.izdel, "
        "accounts_dep.nomenkl, accounts_dep.oper, accounts_dep.vid_oper, accounts_dep.workers");
    const int rows = settings.timeSheetRows + settings.recordRows;
    auto checkLoaded = [&](const char* what) {
        QSqlQuery count =
            target.run(QStringLiteral("select (select count(*) from accounts_dep.h_tabel) + "
                                      "(select count(*) from accounts_dep.smena)"));
        if (!count.next() || count.value(0).toInt() != rows)
            throw std::runtime_error(std::string(what) + " did not load every row");
    };

    migration::LegacyImport import;
    QLabel progress;
    const std::function<void()> importRows = [&] { import.run(progress); };
    const std::function<void()> copyRows = [&] {
        // Without the per-record history, as the import writes.
        psql(benchDatabase, {"-c", "set shop.history = 'off'", "-c",
                             QStringLiteral("\\copy accounts_dep.h_tabel (%1) from '%2' csv")
                                 .arg(timeSheetColumns, legacy.timeSheet),
                             "-c",
                             QStringLiteral("\\copy accounts_dep.smena (%1) from '%2' csv")
                                 .arg(recordColumns, legacy.records)});
    };

    bench::Comparison comparison;
    for (int round = 0; round < settings.rounds; ++round) {
        for (const bool importing : {round % 2 == 0, round % 2 != 0}) {
            target.execute(emptyTargets);
            const double ms = timed(importing ? importRows : copyRows);
            checkLoaded(importing ? "the import" : "COPY");
            (importing ? comparison.subject : comparison.baseline).ms << ms;
        }
    }
    target.execute(emptyTargets);

    std::printf("%d rows (%d h_tabel + %d smena)\n", rows, settings.timeSheetRows,
                settings.recordRows);
    bench::printComparison("COPY from CSV", "import", comparison, 1 / targetShare);
    const double share = comparison.baseline.median() / comparison.subject.median();
    std::printf("  import %.0f rows/s, COPY %.0f rows/s: the import at %.0f%% of COPY's rate, "
                "target >= %.0f%%: %s\n",
                rows / comparison.subject.median() * 1000,
                rows / comparison.baseline.median() * 1000, share * 100, targetShare * 100,
                share >= targetShare ? "met" : "MISSED");
    const double peak = bench::peakResidentMib();
    std::printf("  peak resident memory %.0f MiB, target < %.0f MiB: %s\n", peak, targetPeakMib,
                peak < targetPeakMib ? "met" : "MISSED");
    // After the peak is taken: the writing sample is held in memory.
    measureParts(legacy.database, target, settings);
    forms().DataModule6 = nullptr;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runProgram([] { return run(parseSettings()); });
}
