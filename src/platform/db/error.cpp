/*
 * Stores the message both as the std::runtime_error text and alongside the failing statement.
 */
#include "platform/db/error.h"

namespace db
{

Error::Error(const QString& message, const QString& statement)
    : std::runtime_error(message.toStdString()), message_(message), statement_(statement)
{
}

} // namespace db
