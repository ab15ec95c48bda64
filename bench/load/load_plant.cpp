/*
 * Builds the load check's database from scratch by running psql as a child process, and reads back
 * the workers and operations that the processes choose from. checkDatabaseName guards every name
 * before makeDatabase drops and recreates it.
 */
#include "load_plant.h"

#include "platform/db/connection.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <stdexcept>

namespace load
{

namespace
{

// Runs psql with -X, so no startup file changes its behaviour, and with ON_ERROR_STOP, so a
// failing statement gives a nonzero exit; it waits with no time limit and raises with psql's error
// output.
void psql(const QString& database, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("wxlmpto"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("psql"), QStringList{"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h",
                                                      "127.0.0.1", "-U", "sys", "-d", database} +
                                              arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error("psql: " + process.readAllStandardError().toStdString());
}

std::vector<int> integers(const db::Connection& connection, const QString& statement)
{
    std::vector<int> values;
    QSqlQuery query = connection.run(statement);
    while (query.next())
        values.push_back(query.value(0).toInt());
    return values;
}

} // namespace

void checkDatabaseName(const QString& database)
{
    // The name is pasted into drop and create statements, so only a plain lower-case identifier
    // passes; shopdb and any shoptest_ database are refused outright.
    static const QRegularExpression plainName(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    if (!plainName.match(database).hasMatch() || database == QLatin1String("shopdb") ||
        database.startsWith(QLatin1String("shoptest_")))
        throw std::invalid_argument("refusing database name '" + database.toStdString() + "'");
}

void makeDatabase(const QString& database)
{
    checkDatabaseName(database);
    // Plainly, the server ends an autovacuum worker busy on the database (which FORCE would
    // need a superuser for); FORCE ends sessions that a broken earlier run left behind.
    const QString drop = "drop database if exists " + database;
    try {
        psql(QStringLiteral("postgres"), {"-c", drop});
    } catch (const std::runtime_error&) {
        psql(QStringLiteral("postgres"), {"-c", drop + " with (force)"});
    }
    // Cloning template0 lets the new database take its own encoding and collation.
    psql(QStringLiteral("postgres"),
         {"-c", "create database " + database +
                    " template template0 encoding 'UTF8' lc_collate 'C.UTF-8' lc_ctype 'C.UTF-8'"});
    psql(database, {"-f", QStringLiteral(SHOP_SOURCE_DIR "/sql/schema.sql"), "-f",
                    QStringLiteral(SHOP_SOURCE_DIR "/bench/load/load-fixture.sql")});
}

Plant readPlant(const db::Connection& connection)
{
    Plant plant;
    plant.workers = integers(connection, QStringLiteral("select id from accounts_dep.person "
                                                        "order by id"));
    QSqlQuery operations =
        connection.run(QStringLiteral("select id, i_id from accounts_dep.oper order by id"));
    while (operations.next())
        plant.operations.push_back({operations.value(0).toInt(), operations.value(1).toInt()});
    // An empty fixture would leave the processes nothing to pick, so the check fails here rather
    // than in the workers.
    if (plant.workers.empty() || plant.operations.empty())
        throw std::runtime_error("the load database has no workers or no operations");
    // The days are fixed here rather than read from the fixture.
    plant.days = {QDate(2024, 10, 30), QDate(2024, 10, 31), QDate(2024, 11, 1)};
    return plant;
}

} // namespace load
