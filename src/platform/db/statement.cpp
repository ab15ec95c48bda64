/*
 * Keeps a statement's lines and its parameters in step. setSql parses the joined text and passes
 * the names it finds to the parameters; the other methods forward to them.
 */
#include "platform/db/statement.h"

#include "platform/db/sql_text.h"

namespace db
{

void Statement::setSql(const QStringList& lines)
{
    sql_ = lines;
    // Parses the same CR LF text that statementText returns, so the names follow that text.
    params_.resetNames(parseParameters(statementText()).bindOrder);
}

QString Statement::statementText() const
{
    return joinLines(sql_);
}

void Statement::declareParam(const QString& name, ParamType type)
{
    params_.declare(name, type);
}

void Statement::setParam(const QString& name, const QVariant& value)
{
    params_.setValue(name, value);
}

QVariant Statement::param(const QString& name) const
{
    return params_.value(name);
}

} // namespace db
