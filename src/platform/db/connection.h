#pragma once

#include "platform/db/error.h"
#include "platform/db/parameters.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <utility>
#include <vector>

namespace db
{

// One ODBC connection. Every statement commits on its own unless a
// Transaction is open on the connection.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the connection from a full ODBC connection string, with no login prompt.
    void open(const QString& connectionString);
    void close();
    bool isOpen() const;
    QString connectionString() const { return connectionString_; }

    // Runs a statement (text with :named parameters) and returns the positioned
    // query, forward only. Throws Error with the driver's message on failure.
    QSqlQuery run(const QString& statement, const Parameters& params = {}) const;

    // Runs a statement that returns no rows; answers the number of rows it touched.
    int execute(const QString& statement, const Parameters& params = {}) const;

    QSqlDatabase handle() const;

    // Sets a setting of the server session (set_config) and keeps it: a
    // connection opened anew gets every kept setting again, in order, before
    // its first statement, so the session stays what the program made of it.
    void keepSetting(const QString& name, const QString& value);

    // Opens the connection again when a statement found it lost; the statement
    // itself is not repeated. Every statement and transaction starts with it.
    void restoreIfLost() const;

    // A connection whose state is unknown (a rollback failed) is opened again
    // before the next statement.
    void markLost() const;

    // Turns a failure on this connection into an Error; a lost connection is
    // noted and said so first, in Russian, before the driver's message. A lock
    // not granted in time is said in words of its own. sqlState is the
    // statement's SQLSTATE where the caller has it.
    Error failure(const class QSqlError& error, const QString& statement = {},
                  const QString& sqlState = {}) const;

private:
    void applySettings() const;

    QString name_;
    QString connectionString_;
    std::vector<std::pair<QString, QString>> settings_;
    mutable bool lost_ = false;
};

// What the user is told when a lock held elsewhere was not granted in time
// (SQLSTATE 55P03); the statement and its transaction wrote nothing.
QString lockWaitMessage();

// The driver's message of a failed statement or connection.
QString driverMessage(const class QSqlError& error);

} // namespace db
