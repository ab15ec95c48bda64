/*
 * Builds the workstation name from the build stamp, the host and the user. It hands that name, the
 * session limits and any logged-in role to the connection through keepSetting.
 */
#include "app/session_identity.h"

#include "app/access_roles.h"
#include "app/build_stamp.h"
#include "app/session_limits.h"
#include "platform/db/connection.h"

#include <QSysInfo>

namespace session_identity
{

QString workstationName()
{
    const BuildStamp stamp = programBuildStamp();
    // USERNAME is read only when USER is empty; when neither is set the last field stays empty.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("shopclient %1.%2 %3 %4")
        .arg(stamp.date)
        .arg(stamp.time)
        .arg(QSysInfo::machineHostName(), user);
}

void setRole(db::Connection& connection, const QString& roleName)
{
    connection.keepSetting(QStringLiteral("shop.role"), roleName);
}

void introduce(db::Connection& connection)
{
    connection.keepSetting(QStringLiteral("application_name"), workstationName());
    session_limits::apply(connection);
    // The role is set here only when one is already logged in; otherwise logIn sets it later
    // through setRole.
    if (const std::optional<Role> role = loggedInRole())
        setRole(connection, roleName(*role));
}

} // namespace session_identity
