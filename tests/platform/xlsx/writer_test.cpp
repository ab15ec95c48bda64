/*
 * Tests xlsx::save by writing a workbook into a temporary directory and reading the file back with
 * xlsx_test::ReadWorkbook. Values, bold, text format, number formats, extra sheets and column
 * widths must come back as set. A failed save must throw xlsx::Error whose message names the path
 * and the cause, and a value the format cannot hold must leave no file behind.
 */
#include "platform/xlsx/error.h"
#include "platform/xlsx/writer.h"
#include "xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Gives each test its own QTemporaryDir, which is removed with the fixture, so files from one test
// never meet those of another.
class Writer : public testing::Test
{
protected:
    QString pathOf(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

TEST_F(Writer, WrittenCellsReadBackWithTheirValuesAndFormatting)
{
    struct Written {
        int row, column;
        std::variant<double, QString> value;
        bool bold, textFormat;
    };
    // Text that looks like a number ("007", "12") must stay text. Cyrillic, XML special characters
    // and the surrounding spaces must come back unchanged, and many-digit or tiny numbers must
    // read back exactly equal.
    const Written cells[] = {
        {1, 1, QString("Фамилия И.О."), true, true},
        {1, 2, 2.5, true, false},
        {2, 1, QString("007"), false, true},
        {2, 2, -3.0, false, false},
        {2, 3, QString("12"), false, false},
        {3, 1, QString("Готовая продукция (цвет: 7035)"), false, false},
        {3, 2, 123456789.125, false, false},
        {3, 3, QString("  <a & \"b\"> 'c'  "), false, false},
        {4, 2, 1e-7, false, true},
    };
    xlsx::Workbook book;
    xlsx::Sheet& sheet = book.sheet(1);
    for (const auto& cell : cells) {
        if (std::holds_alternative<double>(cell.value))
            sheet.setNumber(cell.row, cell.column, std::get<double>(cell.value));
        else
            sheet.setText(cell.row, cell.column, std::get<QString>(cell.value));
        sheet.setBold(cell.row, cell.column, cell.bold);
        sheet.setTextFormat(cell.row, cell.column, cell.textFormat);
    }
    // A cell with formatting but no value must still be written, and it stretches the read range
    // to 5 rows and 4 columns.
    sheet.setBold(5, 4, true);
    sheet.setNumberFormat(3, 2, "0.00");
    sheet.setNumberFormat(2, 2, "0.000");
    book.addSheet("Итоги").setText(1, 1, "второй лист");

    const QString path = pathOf("книга.xlsx");
    // A junk file already at the path must be replaced by the saved workbook, not block the save.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("not a workbook");
    stale.close();
    xlsx::save(book, path);

    const xlsx_test::ReadWorkbook read(path);
    EXPECT_EQ(read.sheetNames(), QStringList({"Лист1", "Итоги"}));
    EXPECT_EQ(read.rowCount(), 5);
    EXPECT_EQ(read.columnCount(), 4);
    for (const auto& cell : cells) {
        SCOPED_TRACE(testing::Message() << "row " << cell.row << ", column " << cell.column);
        if (std::holds_alternative<double>(cell.value)) {
            ASSERT_TRUE(read.isNumber(cell.row, cell.column));
            EXPECT_EQ(read.cellNumber(cell.row, cell.column), std::get<double>(cell.value));
        } else {
            ASSERT_FALSE(read.isNumber(cell.row, cell.column));
            EXPECT_EQ(read.cellText(cell.row, cell.column), std::get<QString>(cell.value));
        }
        EXPECT_EQ(read.isBold(cell.row, cell.column), cell.bold);
        EXPECT_EQ(read.isTextFormat(cell.row, cell.column), cell.textFormat);
    }
    EXPECT_EQ(read.numberFormat(3, 2), "0.00");
    EXPECT_EQ(read.numberFormat(2, 2), "0.000");
    // A number without its own number format reads back with an empty one. Cell (1, 3) was never
    // set and must be absent from the file.
    EXPECT_EQ(read.numberFormat(1, 2), "");
    EXPECT_TRUE(read.hasCell(5, 4));
    EXPECT_TRUE(read.isBold(5, 4));
    EXPECT_EQ(read.cellText(5, 4), "");
    EXPECT_FALSE(read.hasCell(1, 3));

    // The second argument picks the sheet by number, from 1 as in Workbook.
    const xlsx_test::ReadWorkbook second(path, 2);
    EXPECT_EQ(second.cellText(1, 1), "второй лист");
    EXPECT_EQ(second.rowCount(), 1);
}

TEST_F(Writer, AutoFittedColumnsKeepTheirWidthInTheFile)
{
    xlsx::Workbook book;
    xlsx::Sheet& sheet = book.sheet(1);
    sheet.setText(1, 1, "Фамилия И.О.");
    sheet.setNumber(1, 2, 8);
    sheet.setText(1, 3, "Наименование");
    sheet.autoFitColumn(1);
    sheet.autoFitColumn(2);

    const QString path = pathOf("widths.xlsx");
    xlsx::save(book, path);

    const xlsx_test::ReadWorkbook read(path);
    // The file stores widths rounded to whole pixels with the cell padding added.
    for (const auto& [column, width] : sheet.columnWidths()) {
        ASSERT_TRUE(read.columnWidth(column)) << "column " << column;
        EXPECT_NEAR(*read.columnWidth(column), width, 1.0) << "column " << column;
    }
    // The 12-character text in column 1 must keep a wider column than the single digit in column
    // 2. Column 3 was never fitted and stores no width.
    EXPECT_GT(*read.columnWidth(1), *read.columnWidth(2));
    EXPECT_FALSE(read.columnWidth(3));
}

TEST_F(Writer, FailedSaveRaisesAnErrorNamingThePathAndTheCause)
{
    struct Case {
        QString path;
        const char* cause;
    };
    // The first two paths fail when the file is created: one is in a directory that does not
    // exist, and the other is the temporary directory itself. /dev/full opens, but writes to it
    // fail for lack of space, so the error comes from the zip stage.
    const Case cases[] = {
        {pathOf("нет такой папки/книга.xlsx"), "Error creating output xlsx file"},
        {pathOf(""), "Error creating output xlsx file"}, // the directory itself
        {"/dev/full", "Zip"},
    };
    xlsx::Workbook book;
    book.sheet(1).setText(1, 1, "Итого");
    for (const auto& [path, cause] : cases) {
        SCOPED_TRACE(path.toStdString());
        try {
            xlsx::save(book, path);
            ADD_FAILURE() << "saved without an error";
        } catch (const xlsx::Error& error) {
            // The message is decoded as UTF-8 so the Cyrillic path can be found in it.
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.contains(path)) << error.what();
            EXPECT_TRUE(message.contains(cause)) << error.what();
        }
    }
}

TEST_F(Writer, ValueTheFileCannotHoldRaisesAnErrorAndWritesNothing)
{
    xlsx::Workbook book;
    book.sheet(1).setText(3, 2, QString(32768, 'x')); // one character beyond a cell's limit

    const QString path = pathOf("too-long.xlsx");
    try {
        xlsx::save(book, path);
        ADD_FAILURE() << "saved without an error";
    } catch (const xlsx::Error& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains(path)) << error.what();
        // The message gives the offending cell in the same 1-based row and column used by
        // setText(3, 2, ...).
        EXPECT_TRUE(message.contains("строка 3, столбец 2")) << error.what();
    }
    // The refusal leaves no file at all, not a partial one.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
