#include "app/session_identity.h"

#include "app/access_roles.h"
#include "app/build_stamp.h"
#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

#include <QSysInfo>

namespace session_identity
{

QString workstationName()
{
    const BuildStamp stamp = programBuildStamp();
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("shopclient %1.%2 %3 %4")
        .arg(stamp.date)
        .arg(stamp.time)
        .arg(QSysInfo::machineHostName(), user);
}

void nameConnection(db::Connection& connection)
{
    // A setting takes no bound value; the name passes through the quoting helper.
    connection.execute(QStringLiteral("set application_name = ") +
                       db::quoteText(workstationName()));
}

void setRole(db::Connection& connection, const QString& roleName)
{
    connection.run(QStringLiteral("select set_config('shop.role', :role, false)"),
                   {{QStringLiteral("role"), db::ParamType::Text, roleName}});
}

void introduce(db::Connection& connection)
{
    nameConnection(connection);
    if (const std::optional<Role> role = loggedInRole())
        setRole(connection, roleName(*role));
}

} // namespace session_identity
