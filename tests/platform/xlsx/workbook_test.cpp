/*
 * Tests xlsx::Workbook: a new book holds one sheet named Лист1, sheets are numbered from 1, and
 * references to them stay valid as more sheets are added. A name a spreadsheet would reject throws
 * xlsx::Error and adds no sheet.
 */
#include "platform/xlsx/error.h"
#include "platform/xlsx/workbook.h"

#include <gtest/gtest.h>

namespace
{

TEST(Workbook, StartsWithOneSheetAndNumbersSheetsFromOne)
{
    xlsx::Workbook book;
    ASSERT_EQ(book.sheetCount(), 1);
    EXPECT_EQ(book.sheet(1).name(), "Лист1");

    xlsx::Sheet& added = book.addSheet("Итоги");
    added.setNumber(1, 1, 5);
    book.addSheet("Третий");
    EXPECT_EQ(&book.sheet(2), &added) << "references to sheets stay valid";
    EXPECT_EQ(book.sheet(2).cell(1, 1).number(), 5.0);

    for (const int number : {0, -1, 4})
        EXPECT_THROW(book.sheet(number), xlsx::Error) << number;
}

TEST(Workbook, RefusesSheetNamesASpreadsheetRefuses)
{
    // These are refused: an empty name, a case-insensitive repeat of Лист1, any of []:*?/\, a
    // leading or trailing apostrophe, and 32 characters. Up to 31 characters is allowed.
    const QString refused[] = {"",    "лист1", "a[b",  "a]b", "a:b", "a*b",
                               "a?b", "a/b",   "a\\b", "'ab", "ab'", QString(32, 'x')};
    xlsx::Workbook book;
    for (const QString& name : refused)
        EXPECT_THROW(book.addSheet(name), xlsx::Error) << name.toStdString();
    EXPECT_EQ(book.sheetCount(), 1);

    book.addSheet(QString(31, QChar(0x416))); // 31 Cyrillic letters fit
    EXPECT_EQ(book.sheetCount(), 2);
}

} // namespace
