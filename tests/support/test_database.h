#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <QStringList>

// A fresh PostgreSQL database for one test binary, made from sql/schema.sql on
// the local server and dropped when the binary ends. It never touches shopdb.
class TestDatabase
{
public:
    static TestDatabase& instance();

    QString name() const { return name_; }
    // The program's own connection string for this database.
    QString connectionString() const;

    // A connection of the tests' own, for fixtures and checks.
    db::Connection& connection() { return connection_; }

    // Empties every table and restores the one version row; keys start at 1 again.
    void clear();

    // Runs statements for a fixture; throws db::Error on failure.
    void exec(const QString& statement);
    // The first column of the first row as text ("" when there is no row).
    QString scalar(const QString& statement);

    ~TestDatabase();

private:
    TestDatabase();

    QString name_;
    db::Connection connection_;
    QStringList tables_;
};

// Runs psql against the local server as the program's account; answers psql's exit code.
int runPsql(const QString& database, const QStringList& arguments, QString* output = nullptr);
