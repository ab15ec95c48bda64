#pragma once

#include <QString>
#include <QVector>

namespace db
{
class Connection;
}

namespace migration
{

// A column of a result as the driver describes it.
struct ResultColumn {
    QString name;
    int size; // characters for texts, digits for numbers
};

// A statement handle of the import's own on an open connection. The import
// moves rows in blocks, the driver filling and sending whole arrays of rows at
// once, which the row-at-a-time query layer does not offer. Failures throw
// db::Error with the driver's message.
class OdbcStatement
{
public:
    explicit OdbcStatement(const db::Connection& connection);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    void* handle() const { return handle_; }

    void execDirect(const QString& text);
    void prepare(const QString& text);
    void execute();
    QVector<ResultColumn> describeResult() const;
    // A column or table name quoted the way the driver's database quotes
    // names, so that a name the database reserves can still be selected.
    QString quotedName(const QString& name) const;

    // Throws when the driver answered a failure.
    void check(short returnCode) const;

private:
    void* connection_ = nullptr;
    void* handle_ = nullptr;
    QString text_;
};

// Throws db::Error with the driver's message for a handle whose last call failed.
[[noreturn]] void throwDriverError(short handleType, void* handle, const QString& statement);

} // namespace migration
