#include "platform/db/transaction.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <QSqlError>

namespace db
{

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    connection_.restoreIfLost();
    QSqlDatabase db = connection_.handle();
    if (!db.transaction())
        throw connection_.failure(db.lastError());
    open_ = true;
}

Transaction::~Transaction()
{
    // A rollback that fails leaves the session in an unknown state: the next
    // command starts on a connection opened again.
    if (open_ && !connection_.handle().rollback())
        connection_.markLost();
}

void Transaction::commit()
{
    QSqlDatabase db = connection_.handle();
    if (!db.commit())
        throw connection_.failure(db.lastError());
    open_ = false;
}

} // namespace db
