#pragma once

namespace db
{
class Connection;
}

// The limits the program's own sessions keep on the server, so that no
// workstation waits long for another or holds the others up for long.
namespace session_limits
{

// A wait for a lock ends after 5 s with a message and nothing written; a
// transaction left idle for a minute is ended by the server; a workstation
// that vanished is found out by the server's TCP keepalive within a minute.
// Both free the locks the session held. The connection keeps them when it is
// opened anew.
void apply(db::Connection& connection);

} // namespace session_limits
