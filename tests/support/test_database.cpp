/*
 * Creates a throwaway PostgreSQL database named after the test binary and its process id, loads
 * the schema into it through psql, and drops it when the static instance is destroyed at program
 * exit. The constructor also collects the base tables of the listed schemas. clear() truncates
 * those tables and then puts back the version row. exec and scalar go through the tests' own
 * connection.
 */
#include "test_database.h"

#include "app/connection_string.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <stdexcept>

// -X skips the psql startup file and ON_ERROR_STOP makes the first failing statement end psql with
// a non-zero code. Output and errors are merged into one text, which is logged on failure. A psql
// that crashes yields -1 instead of an exit code.
int runPsql(const QString& database, const QStringList& arguments, QString* output)
{
    QProcess psql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("wxlmpto"));
    psql.setProcessEnvironment(env);
    psql.setProcessChannelMode(QProcess::MergedChannels);
    psql.start(QStringLiteral("psql"), QStringList{"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h",
                                                   "127.0.0.1", "-U", "sys", "-d", database} +
                                           arguments);
    psql.waitForFinished(-1);
    const QString printed = QString::fromUtf8(psql.readAll());
    if (output)
        *output = printed;
    if (psql.exitCode() != 0)
        qWarning("psql: %s", qPrintable(printed));
    return psql.exitStatus() == QProcess::NormalExit ? psql.exitCode() : -1;
}

TestDatabase& TestDatabase::instance()
{
    static TestDatabase database;
    return database;
}

TestDatabase::TestDatabase()
{
    // The binary name is lowercased and its dashes become underscores, so it can sit in an
    // unquoted identifier. The pid keeps two binaries that run at once on separate databases.
    const QString binary = QCoreApplication::applicationName().toLower().replace('-', '_');
    name_ = QStringLiteral("shoptest_%1_%2").arg(binary).arg(QCoreApplication::applicationPid());
    const QString create = QStringLiteral("create database %1 template template0 encoding 'UTF8' "
                                          "lc_collate 'C.UTF-8' lc_ctype 'C.UTF-8'")
                               .arg(name_);
    // A leftover database of the same name is dropped first. The chain stops at the first failing
    // step and the constructor throws, so instance() throws rather than return a half-made
    // database.
    if (runPsql(QStringLiteral("postgres"), {"-c", "drop database if exists " + name_}) != 0 ||
        runPsql(QStringLiteral("postgres"), {"-c", create}) != 0 ||
        runPsql(name_, {"-f", QStringLiteral(SHOP_SOURCE_DIR "/sql/schema.sql")}) != 0)
        throw std::runtime_error("cannot create the test database " + name_.toStdString());
    connection_.open(connectionString());
    QSqlQuery query = connection_.run(
        QStringLiteral("select table_schema || '.' || table_name from information_schema.tables "
                       "where table_type = 'BASE TABLE' and table_schema in ('accounts_dep', "
                       "'cmn_contractor', 'hrms_staffpos', 'cmn_department', 'adm_role')"));
    while (query.next())
        tables_ << query.value(0).toString();
}

TestDatabase::~TestDatabase()
{
    connection_.close();
    runPsql(QStringLiteral("postgres"),
            {"-c", QStringLiteral("drop database if exists %1 with (force)").arg(name_)});
}

QString TestDatabase::connectionString() const
{
    return connection_string::compose(name_, QString::fromLatin1(connection_string::defaultServer));
}

void TestDatabase::clear()
{
    // restart identity resets the tables' sequences, so keys start at 1 again; cascade also
    // empties tables that reference these ones.
    exec(QStringLiteral("truncate %1 restart identity cascade").arg(tables_.join(", ")));
    exec(QStringLiteral("insert into accounts_dep.ver (d, t, delim) values (0, 0, '.')"));
}

void TestDatabase::exec(const QString& statement)
{
    connection_.execute(statement);
}

QString TestDatabase::scalar(const QString& statement)
{
    QSqlQuery query = connection_.run(statement);
    return query.next() ? query.value(0).toString() : QString();
}
