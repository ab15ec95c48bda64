#include "platform/db/command.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

namespace db
{

void Command::setSql(const QStringList& lines)
{
    sql_ = lines;
    params_.resetNames(parseParameters(statementText()).bindOrder);
}

QString Command::statementText() const
{
    return joinLines(sql_);
}

void Command::declareParam(const QString& name, ParamType type)
{
    params_.declare(name, type);
}

void Command::setParam(const QString& name, const QVariant& value)
{
    params_.setValue(name, value);
}

int Command::execute()
{
    return connection_.execute(statementText(), params_);
}

} // namespace db
