#include "app/session_limits.h"

#include "platform/db/connection.h"

namespace session_limits
{

void apply(db::Connection& connection)
{
    // Advisory month and cell locks, row locks and table locks alike.
    connection.keepSetting(QStringLiteral("lock_timeout"), QStringLiteral("5s"));
    connection.keepSetting(QStringLiteral("idle_in_transaction_session_timeout"),
                           QStringLiteral("60s"));
    // The server asks after 15 s of silence and gives up after 3 unanswered
    // probes 5 s apart: 30 s.
    connection.keepSetting(QStringLiteral("tcp_keepalives_idle"), QStringLiteral("15"));
    connection.keepSetting(QStringLiteral("tcp_keepalives_interval"), QStringLiteral("5"));
    connection.keepSetting(QStringLiteral("tcp_keepalives_count"), QStringLiteral("3"));
}

} // namespace session_limits
