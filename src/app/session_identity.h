#pragma once

#include <QString>

namespace db
{
class Connection;
}

// How a connection introduces itself to the database, so that the record
// history can tell who wrote: the workstation on the connection's name, the
// role chosen at login in a session setting of its own. The connection keeps
// both, so a connection opened anew is the same workstation.
namespace session_identity
{

// "shopclient 20221027.44530 HOST user": program, build stamp, host and the
// operating system's user.
QString workstationName();

// Gives the connection's writes the role chosen at login.
void setRole(db::Connection& connection, const QString& roleName);

// Names the connection, sets the program's session limits and gives it the
// role chosen at login, if any.
void introduce(db::Connection& connection);

} // namespace session_identity
