#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace db
{
class Connection;
}

// Closed months: a month whose production records and time sheet are final.
// The database refuses every change in one; the program asks first so that the
// user learns it before typing anything. A database without the closed months
// table has no closed month.
namespace closed_months
{

// Whether the database keeps closed months at all.
bool available(db::Connection& connection);

// "03.2026"
QString monthText(int year, int month);

// "Месяц 03.2026 закрыт: изменения запрещены"
QString refusal(int year, int month);

// The refusal when the month is closed, nothing when it is open.
std::optional<QString> closedMonthMessage(db::Connection& connection, int year, int month);

// Shows the refusal in the standard error box and answers true when the day's
// month is closed.
bool refuseInClosedMonth(db::Connection& connection, const QDate& day);

// Every closed month as "03.2026", oldest first.
QStringList closedMonthNames(db::Connection& connection);

// Closes the month (a month closed already stays as it is) or opens it again.
void closeMonth(db::Connection& connection, int year, int month);
void openMonth(db::Connection& connection, int year, int month);

} // namespace closed_months
