#pragma once

#include <QString>
#include <stdexcept>

namespace db
{

// A database failure. The text is the driver's or the server's own message,
// which is what the user sees in the standard error box.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message, const QString& statement = {});

    QString message() const { return message_; }
    QString statement() const { return statement_; }

private:
    QString message_;
    QString statement_;
};

} // namespace db
