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
    if (open_)
        connection_.handle().rollback();
}

void Transaction::commit()
{
    QSqlDatabase db = connection_.handle();
    if (!db.commit())
        throw connection_.failure(db.lastError());
    open_ = false;
}

} // namespace db
