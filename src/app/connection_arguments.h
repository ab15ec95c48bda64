#pragma once

#include <QString>

// What the command line may give for the connection. Both arguments go into the ODBC
// connection string as they are, where a ";", a brace or a "=" would add options of their own,
// so only what a PostgreSQL database name and a server's host name or address can be is let
// through.
namespace connection_arguments
{

// Letters, digits, "_", "$", "-" and "." in at most 63 bytes, as PostgreSQL keeps a name; empty
// is the driver's own default.
bool isDatabaseName(const QString& text);

// A host name (labels of letters, digits and "-", at most 253 characters) or an IPv4 or IPv6
// address.
bool isServer(const QString& text);

// Why the two arguments cannot be used, in Russian; empty when they can.
QString refusal(const QString& database, const QString& server);

} // namespace connection_arguments
