#pragma once

#include "platform/db/parameters.h"

#include <QStringList>

namespace db
{

// A stored statement: its lines and its named parameters. The text sent is
// every line followed by CR LF.
class Statement
{
public:
    void setSql(const QStringList& lines);
    const QStringList& sql() const { return sql_; }
    QString statementText() const;

    void declareParam(const QString& name, ParamType type);
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    const Parameters& params() const { return params_; }

private:
    QStringList sql_;
    Parameters params_;
};

} // namespace db
