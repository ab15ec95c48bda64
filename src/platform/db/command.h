#pragma once

#include "platform/db/parameters.h"

#include <QStringList>

namespace db
{

class Connection;

// A statement that returns no rows, with named parameters.
class Command
{
public:
    explicit Command(Connection& connection) : connection_(connection) {}

    // The statement as a list of lines; the text sent is every line followed by CR LF.
    void setSql(const QStringList& lines);
    const QStringList& sql() const { return sql_; }
    QString statementText() const;

    void declareParam(const QString& name, ParamType type);
    void setParam(const QString& name, const QVariant& value);

    // Runs the statement; answers the number of rows it touched.
    int execute();

private:
    Connection& connection_;
    QStringList sql_;
    Parameters params_;
};

} // namespace db
