/*
 * Runs the command's text and parameters on its connection, answering the affected row count.
 */
#include "platform/db/command.h"

#include "platform/db/connection.h"

namespace db
{

int Command::execute()
{
    return connection_.execute(statementText(), params());
}

} // namespace db
