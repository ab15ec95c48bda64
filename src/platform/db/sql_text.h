#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Helpers for SQL composed in code. Every text a user typed goes through
// quoteText, so no typed character can end the literal and change a statement.
namespace db
{

// The text sent for a stored statement: every line followed by CR LF.
QString joinLines(const QStringList& lines);

// 'text' with every single quote doubled.
QString quoteText(const QString& text);

// DD.MM.YYYY, the form statements pass to to_date(), whatever the workstation's locale.
QString dateText(const QDate& date);

} // namespace db
