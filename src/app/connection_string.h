#pragma once

#include <QString>
#include <QStringList>

namespace connection_string
{

// The server the program uses when none is given on the command line.
inline constexpr const char* defaultServer = "127.0.0.1";
inline constexpr const char* defaultDatabase = "shopdb";

// The ODBC connection string for a database on a server; both are inserted as given.
QString compose(const QString& database, const QString& server);

// The string for the program's command line (the program name first): with a
// server (second argument) the two arguments; otherwise the built-in default,
// ignoring a database name given alone.
QString fromArguments(const QStringList& arguments);

} // namespace connection_string
