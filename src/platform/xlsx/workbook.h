#pragma once

#include "platform/xlsx/sheet.h"

#include <QString>
#include <deque>

namespace xlsx
{

// A workbook held in memory until it is saved (see writer.h). It always has at least
// one sheet; sheets are numbered from 1 as a spreadsheet numbers them.
class Workbook
{
public:
    // A new workbook has one sheet, named as a Russian spreadsheet names the first sheet.
    Workbook();

    // Throws Error for a name a spreadsheet refuses or one already taken (in any case).
    Sheet& addSheet(const QString& name);

    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    // Throws Error when there is no sheet with that number.
    Sheet& sheet(int number);
    const Sheet& sheet(int number) const;

private:
    std::deque<Sheet> sheets_; // a deque keeps handed-out references valid
};

} // namespace xlsx
