/*
 * Tests the in-memory cell model of xlsx::Sheet, where rows and columns start at 1 and a cell
 * counts as in use only while it holds a value or formatting. The used range and the auto-fitted
 * column widths follow from the cells in use. Addresses outside the sheet and non-finite numbers
 * throw xlsx::Error and leave the sheet unchanged.
 */
#include "platform/xlsx/error.h"
#include "platform/xlsx/sheet.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

// Setting a number over text replaces the value but keeps bold and text format on the cell.
// Emptying the text leaves a blank cell that stays in use while it has formatting.
TEST(Sheet, FormattingStaysWithTheCellWhenItsValueChanges)
{
    xlsx::Sheet sheet("Лист1");
    sheet.setTextFormat(2, 3, true);
    sheet.setBold(2, 3, true);
    sheet.setText(2, 3, "007");
    sheet.setNumber(2, 3, 7);

    const xlsx::Cell cell = sheet.cell(2, 3);
    ASSERT_TRUE(cell.isNumber());
    EXPECT_EQ(cell.number(), 7.0);
    EXPECT_TRUE(cell.bold);
    EXPECT_TRUE(cell.textFormat);

    sheet.setText(2, 3, "");
    EXPECT_TRUE(sheet.cell(2, 3).isBlank());
    EXPECT_TRUE(sheet.cell(2, 3).bold);
    EXPECT_EQ(sheet.cells().size(), 1u) << "a formatted blank cell is still in use";

    sheet.setBold(2, 3, false);
    sheet.setTextFormat(2, 3, false);
    EXPECT_TRUE(sheet.cells().empty()) << "a blank cell without formatting is not in use";
    EXPECT_FALSE(sheet.usedRange());
}

TEST(Sheet, UsedRangeSpansEveryCellInUse)
{
    xlsx::Sheet sheet("Лист1");
    sheet.setText(2, 5, "a");
    sheet.setNumber(7, 3, 1);
    sheet.setBold(4, 9, true);

    const auto range = sheet.usedRange();
    ASSERT_TRUE(range);
    // The range is the bounding box of all cells in use: rows 2 to 7 and columns 3 to 9 come from
    // three different cells, and the bold-only cell at (4, 9) gives the last column.
    EXPECT_EQ(range->first, (xlsx::CellAddress{2, 3}));
    EXPECT_EQ(range->last, (xlsx::CellAddress{7, 9}));
}

TEST(Sheet, RefusesAddressesOutsideTheSheet)
{
    // Rows and columns start at 1, so zero and negative numbers are outside, and so is one past
    // maxRow or maxColumn. The cell at maxRow and maxColumn is checked as still allowed.
    const xlsx::CellAddress outside[] = {
        {0, 1}, {1, 0}, {-1, 5}, {xlsx::Sheet::maxRow + 1, 1}, {1, xlsx::Sheet::maxColumn + 1}};
    xlsx::Sheet sheet("Лист1");
    for (const auto& [row, column] : outside) {
        SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
        EXPECT_THROW(sheet.setNumber(row, column, 1), xlsx::Error);
        EXPECT_THROW(sheet.setText(row, column, "a"), xlsx::Error);
        EXPECT_THROW(sheet.setBold(row, column, true), xlsx::Error);
        EXPECT_THROW(sheet.setTextFormat(row, column, true), xlsx::Error);
        EXPECT_THROW(sheet.cell(row, column), xlsx::Error);
    }
    // autoFitColumn also refuses column 0. The refused calls must not have left any cell behind.
    EXPECT_THROW(sheet.autoFitColumn(0), xlsx::Error);
    EXPECT_TRUE(sheet.cells().empty());

    sheet.setText(xlsx::Sheet::maxRow, xlsx::Sheet::maxColumn, "last cell");
    EXPECT_EQ(sheet.cell(xlsx::Sheet::maxRow, xlsx::Sheet::maxColumn).text(), "last cell");
}

// Such a value would be written as "nan" or "inf" and make the whole file unreadable.
TEST(Sheet, RefusesNumbersNoSpreadsheetCanHold)
{
    xlsx::Sheet sheet("Лист1");
    for (const double value : {std::nan(""), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(sheet.setNumber(1, 1, value), xlsx::Error) << value;
    }
    EXPECT_TRUE(sheet.cells().empty());
}

TEST(Sheet, AutoFittedColumnIsAsWideAsItsLongestShownValue)
{
    xlsx::Sheet sheet("Лист1");
    sheet.setText(1, 1, "ab");
    sheet.setText(2, 1, "Фамилия И.О."); // 12 characters
    sheet.setText(1, 2, "Итого");
    sheet.setBold(1, 2, true);
    sheet.setNumber(1, 3, 12345.5);
    sheet.setText(1, 4, QString(300, 'x'));
    sheet.setBold(1, 5, true); // formatted, but nothing to show
    sheet.setText(1, 6, "not fitted");
    for (int column = 1; column <= 5; ++column)
        sheet.autoFitColumn(column);

    // Plain text fits one wider than its length: 12 characters give 13.0, and 12345.5 shown as 7
    // characters gives 8.0. The bold five-letter word gets 6.5, and 300 characters stop at 255.
    // Column 5 has only formatting and gets no width, so there are four entries.
    const std::map<int, double> expected = {{1, 13.0}, {2, 6.5}, {3, 8.0}, {4, 255.0}};
    const auto widths = sheet.columnWidths();
    ASSERT_EQ(widths.size(), expected.size());
    for (const auto& [column, width] : expected)
        EXPECT_DOUBLE_EQ(widths.at(column), width) << "column " << column;

    // autoFitColumns also reaches column 6, which the loop left alone: its 10 characters give
    // 11.0.
    sheet.autoFitColumns();
    EXPECT_DOUBLE_EQ(sheet.columnWidths().at(6), 11.0);
}

} // namespace
