#pragma once

#include "platform/xlsx/workbook.h"

#include <QString>

namespace xlsx
{

// Writes the workbook as an .xlsx file at path, replacing a file already there.
// Throws Error naming the path and the cause when the file cannot be written.
void save(const Workbook& book, const QString& path);

} // namespace xlsx
