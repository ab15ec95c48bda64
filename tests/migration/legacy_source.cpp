/*
 * Sets up and refills the legacy SQLite database behind the import's tests. The singleton's
 * constructor points ODBCINI at an odbc.ini in its temporary directory that names two data
 * sources: one on the SQLite file and one on the test database. fill deletes the file and rebuilds
 * it by piping the legacy table definitions plus the given SQL into the sqlite3 command-line tool.
 */
#include "legacy_source.h"

#include "test_database.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace
{

QString legacyTables()
{
    // Read again on each fill and placed before the test's SQL, so every fill starts from the same
    // table definitions.
    QFile file(QStringLiteral(SHOP_SOURCE_DIR "/tests/migration/legacy_tables.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read legacy_tables.sql");
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

LegacySource& LegacySource::instance()
{
    static LegacySource source;
    return source;
}

LegacySource::LegacySource()
{
    // The driver manager reads the file named by ODBCINI each time a data
    // source is opened by name, but remembers a name it once failed to find,
    // so this comes before any connection.
    const QString odbcIni = dir_.filePath(QStringLiteral("odbc.ini"));
    qputenv("ODBCINI", QFile::encodeName(odbcIni));
    writeFile(odbcIni, QStringLiteral("[Tabel]\n"
                                      "Driver = SQLite3\n"
                                      "Database = %1\n"
                                      "\n"
                                      "[Tabel_PgSQL]\n"
                                      "Driver = PostgreSQL Unicode\n"
                                      "Servername = 127.0.0.1\n"
                                      "Port = 5432\n"
                                      "Database = %2\n"
                                      "Username = sys\n"
                                      "Password = wxlmpto\n")
                           .arg(dir_.filePath(QStringLiteral("legacy.db")),
                                TestDatabase::instance().name()));
}

void LegacySource::fill(const QString& sql)
{
    const QString path = dir_.filePath(QStringLiteral("legacy.db"));
    // Removed first so each fill starts from an empty file and not from the previous test's
    // tables.
    QFile::remove(path);
    QProcess sqlite;
    sqlite.setProcessChannelMode(QProcess::MergedChannels);
    // -bail stops at the first failing statement so a bad script exits non-zero; merged channels
    // put sqlite3's error text into the thrown exception.
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), path});
    sqlite.write((legacyTables() + sql).toUtf8());
    sqlite.closeWriteChannel();
    // Waits without a timeout.
    sqlite.waitForFinished(-1);
    if (sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0)
        throw std::runtime_error("sqlite3: " + sqlite.readAll().toStdString());
}
