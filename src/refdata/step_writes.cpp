/*
 * Sets up the steps dataset of one operation and deletes a step under a lock on its operation row.
 * prepareSteps gives the dataset its update table, key, xmin-based row version and conflict
 * message. deleteStepUnlessLast turns a db::RowChanged raised during the delete into a returned
 * message.
 */
#include "refdata/step_writes.h"

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"

void prepareSteps(db::Dataset& steps)
{
    // Read only for the operation being shown: the table grows with the plant.
    steps.setSql({QStringLiteral(
        "select *, xmin::text as row_version from accounts_dep.norm where o_id = :o_id")});
    steps.declareParam(QStringLiteral("o_id"), db::ParamType::Integer);
    steps.setUpdateTable(QStringLiteral("accounts_dep.norm"), QStringLiteral("id"));
    steps.setRowVersion(QStringLiteral("row_version"));
    steps.setRowChangedMessage(
        QStringLiteral("Норматив изменён или удалён на другом рабочем месте. Список перечитан."));
    steps.setSortField(QStringLiteral("norma"));
}

std::optional<QString> deleteStepUnlessLast(db::Connection& connection, db::Dataset& steps,
                                            int operationId)
{
    const db::Parameters operation{{QStringLiteral("o_id"), db::ParamType::Integer, operationId}};
    try {
        db::Transaction transaction(connection);
        // Concurrent deletes for the same operation queue on this row lock, so each one's count
        // sees the others' committed deletes.
        connection.run(
            QStringLiteral("select id from accounts_dep.oper where id = :o_id for update"),
            operation);
        QSqlQuery count = connection.run(
            QStringLiteral("select count(*) from accounts_dep.norm where o_id = :o_id"), operation);
        // A missing count row, or a count of 0 or 1, refuses. A count of 2 allows the delete and
        // leaves 1.
        if (!count.next() || count.value(0).toLongLong() <= 1)
            return QStringLiteral("Последний норматив операции удалить нельзя: другие нормативы "
                                  "удалены на другом рабочем месте. Список перечитан.");
        steps.deleteRecord();
        transaction.commit();
    } catch (const db::RowChanged& changed) {
        return changed.message();
    }
    return std::nullopt;
}
