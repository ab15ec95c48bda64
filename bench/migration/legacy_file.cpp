/*
 * Builds a SQLite legacy database by piping the legacy table definitions and generated fill
 * statements into the sqlite3 shell. It then exports the time sheet and records tables to CSV in
 * fixed column orders. The column lists are shared, so the export and any COPY naming them agree
 * on the order. makeLegacyFile removes an older file first, so the rows go into a fresh database.
 */
#include "legacy_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <stdexcept>

const char* const timeSheetColumns =
    "id, w_id, month, smena, year, d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, "
    "d15, d16, d17, d18, d19, d20, d21, d22, d23, d24, d25, d26, d27, d28, d29, d30, d31";
const char* const recordColumns =
    "id, w_id, i_id, o_id, kol_vo, brak, smena, data, cena, color, time, ok, vvod";

namespace
{

// Runs the sqlite3 shell; what it prints goes to `output` when one is named.
void sqlite(const QStringList& arguments, const QByteArray& input,
            const QString& output = QString())
{
    QProcess process;
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    // -bail makes the shell stop at the first failing statement, so that statement shows up as the
    // nonzero exit code checked below.
    process.start(QStringLiteral("sqlite3"), QStringList{QStringLiteral("-bail")} + arguments);
    process.write(input);
    process.closeWriteChannel();
    // There is no timeout: a large fill takes as long as it needs.
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("sqlite3: " + process.readAllStandardError().toStdString());
}

QByteArray legacyTables()
{
    QFile file(QStringLiteral(SHOP_SOURCE_DIR "/tests/migration/legacy_tables.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read tests/migration/legacy_tables.sql");
    return file.readAll();
}

// Rows of plausible shape: 300 workers, 400 products, 2,000 operations, about
// 700 records a day from January 2020, four shifts, hours 0 to 12.
QString fillStatements(int timeSheetRows, int recordRows)
{
    QStringList days;
    // Day column d1 to d31 gets (i * day) % 13, which ranges from 0 to 12. For example, row i=5 in
    // column 3 gives 15 % 13 = 2.
    for (int day = 1; day <= 31; ++day)
        days << QStringLiteral("(i * %1) % 13").arg(day);
    // Both tables are filled in one transaction from a recursive counter n(i) up to the row count.
    // Records move one day on every 700 rows by integer division, so row 1400 lands two days after
    // the first.
    return QStringLiteral(
               "begin;\n"
               "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1)\n"
               "insert into H_TABEL select i, i % 300 + 1, i % 12 + 1, i % 4 + 1, "
               "2020 + i % 5, %3 from n;\n"
               "with recursive n(i) as (select 1 union all select i + 1 from n where i < %2)\n"
               "insert into smena select i, i % 300 + 1, i % 400 + 1, i % 2000 + 1, "
               "1 + i % 97, i % 5, 1 + i % 4, "
               "date('2020-01-01', '+' || (i / 700) || ' days') || ' 00:00:00', "
               "round((i % 1000) / 7.0, 4), case i % 10 when 0 then 1 when 1 then 1017 else 0 "
               "end, 1 + i % 10, case i % 3 when 0 then 'ok' when 1 then 'no' else 'да' end, "
               "datetime('2020-01-01 08:00:00', '+' || (i / 700) || ' days') from n;\n"
               "commit;\n")
        .arg(timeSheetRows)
        .arg(recordRows)
        .arg(days.join(QStringLiteral(", ")));
}

void exportCsv(const QString& database, const QString& select, const QString& path)
{
    sqlite({QStringLiteral("-csv"), database}, select.toUtf8() + ";\n", path);
}

} // namespace

LegacyFile makeLegacyFile(const QString& folder, int timeSheetRows, int recordRows)
{
    const QDir dir(folder);
    const LegacyFile file{dir.filePath(QStringLiteral("legacy.db")),
                          dir.filePath(QStringLiteral("h_tabel.csv")),
                          dir.filePath(QStringLiteral("smena.csv"))};
    // Without this, a file left by an earlier run would be reused instead of starting from empty
    // tables.
    QFile::remove(file.database);
    sqlite({file.database}, legacyTables() + fillStatements(timeSheetRows, recordRows).toUtf8());
    exportCsv(file.database,
              QStringLiteral("select %1 from H_TABEL order by id").arg(timeSheetColumns),
              file.timeSheet);
    exportCsv(file.database, QStringLiteral("select %1 from smena order by id").arg(recordColumns),
              file.records);
    return file;
}
