#pragma once

#include <QStringList>

// Statements of the queries and commands the data module shares between windows.
namespace shared_statements
{

QStringList workers();
QStringList izdel();
QStringList vidOper();
QStringList oper();
// The journal's query of one shift: 1, 2, 3, or 4 for overtime.
QStringList smena(int shift);
// The time sheet of one shift, 1 to 3.
QStringList hTabel(int shift);
QStringList operDel();

} // namespace shared_statements
