#pragma once

#include <QString>

namespace db
{
class Connection;
}

namespace load
{

// The application name a load process gives its connection, by which the
// killer finds that process's backend.
QString processName(int index);

// Ends the server backend of a load process (pg_terminate_backend), as a
// broken network or a restarted server would. Answers whether one was found:
// a process that is just opening its connection again has none named yet.
bool killBackendOf(const db::Connection& connection, int index);

} // namespace load
