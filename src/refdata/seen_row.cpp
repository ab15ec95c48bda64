/*
 * Uses the server's xmin as a row version to guard writes to reference rows. rowVersion reads it,
 * optionally only when it equals a given version, and optionally locks the row. seeCurrentRow
 * takes the list's current row with its version before editing. writeSeenRow later re-checks that
 * version under a lock and runs the update in the same transaction. composeFieldUpdate builds that
 * update's SQL and binds its values.
 */
#include "refdata/seen_row.h"

#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"

namespace
{

// The row's version, when the row is there with the version given (any, when
// none is given).
std::optional<QString> rowVersion(db::Connection& connection, const QString& versionTable, int id,
                                  const std::optional<QString>& version, bool lock)
{
    // :version is always bound, as an empty text when no version is given, but the statement uses
    // it only when one is.
    const db::Parameters params{
        {QStringLiteral("id"), db::ParamType::Integer, id},
        {QStringLiteral("version"), db::ParamType::Text, version.value_or(QString())}};
    QString statement =
        QStringLiteral("select xmin::text from %1 where id = :id").arg(versionTable);
    if (version)
        statement += QStringLiteral(" and xmin::text = :version");
    if (lock)
        statement += QStringLiteral(" for update");
    QSqlQuery query = connection.run(statement, params);
    // No row means the row was deleted or its version now differs.
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

} // namespace

std::optional<SeenRow> seeCurrentRow(db::Connection& connection, db::Dataset& list,
                                     const QString& versionTable, bool lock)
{
    if (list.isEmpty())
        return std::nullopt;
    const int id = list.fieldByName(QStringLiteral("id")).asInteger();
    const std::optional<QString> version =
        rowVersion(connection, versionTable, id, std::nullopt, lock);
    // The row must still be there, and the list's own check of its current row by id must pass
    // too.
    if (!version || !list.currentRowAsStored(QStringLiteral("id")))
        return std::nullopt;
    return SeenRow{id, *version};
}

std::optional<QString> writeSeenRow(db::Connection& connection, const BookRows& book,
                                    const SeenRow& seen, db::Command& update)
{
    db::Transaction transaction(connection);
    // Locked while it has the version seen: a write elsewhere waits for this
    // one, or has committed and changed the version.
    if (!rowVersion(connection, book.versionTable, seen.id, seen.version, true))
        return book.changedMessage;
    // An update that wrote no rows counts as a change elsewhere, and the transaction is not
    // committed.
    if (update.execute() == 0)
        return book.changedMessage;
    transaction.commit();
    return std::nullopt;
}

void composeFieldUpdate(db::Command& update, const QString& head,
                        const QVector<QPair<QString, QVariant>>& fields, const QString& keyClause,
                        int id)
{
    QStringList assignments;
    for (const auto& field : fields)
        assignments << field.first + QStringLiteral("=:") + field.first;
    // Example: head "UPDATE t SET ", fields fio and dep, keyClause " where t.id=" and id 7 give
    // "UPDATE t SET fio=:fio, dep=:dep where t.id=7". The id goes into the text as a number, and
    // only the fields are bound.
    update.setSql(
        {head + assignments.join(QStringLiteral(", ")) + keyClause + QString::number(id)});
    for (const auto& [name, value] : fields)
        update.setParam(name, value);
}
