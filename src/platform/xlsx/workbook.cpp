/*
 * Keeps the workbook's sheets in order and checks each new sheet's name before adding it. Sheet
 * numbers are 1-based and map onto deque indices.
 */
#include "platform/xlsx/workbook.h"

#include "platform/xlsx/error.h"

#include <QList>
#include <algorithm>
#include <utility>

namespace xlsx
{

namespace
{

constexpr int longestSheetName = 31;

bool isValidSheetName(const QString& name)
{
    const QString forbidden = QStringLiteral("[]:*?/\\");
    // Counts code points, not UTF-16 units, so a character outside the basic plane counts once
    // toward the 31-character limit.
    const auto characters = name.toUcs4().size();
    return characters > 0 && characters <= longestSheetName && !name.startsWith('\'') &&
           !name.endsWith('\'') && std::none_of(name.begin(), name.end(), [&forbidden](QChar c) {
               return forbidden.contains(c);
           });
}

} // namespace

Workbook::Workbook()
{
    sheets_.emplace_back("Лист1");
}

Sheet& Workbook::addSheet(const QString& name)
{
    // The comparison ignores case, so with a sheet "Data" present, "DATA" is refused as taken.
    const bool taken = std::any_of(sheets_.begin(), sheets_.end(), [&name](const Sheet& sheet) {
        return sheet.name().compare(name, Qt::CaseInsensitive) == 0;
    });
    if (taken || !isValidSheetName(name))
        throw Error(QString("Недопустимое имя листа «%1»").arg(name));
    return sheets_.emplace_back(name);
}

Sheet& Workbook::sheet(int number)
{
    return const_cast<Sheet&>(std::as_const(*this).sheet(number));
}

const Sheet& Workbook::sheet(int number) const
{
    if (number < 1 || number > sheetCount())
        throw Error(QString("Нет листа с номером %1").arg(number));
    return sheets_[static_cast<std::size_t>(number - 1)];
}

} // namespace xlsx
