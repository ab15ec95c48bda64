/*
 * Turns an in-memory workbook into an .xlsx file with libxlsxwriter. save creates the library
 * workbook and writes each sheet in number order. For each sheet, writeSheet writes every stored
 * cell, taking its format from one Formats cache shared by all sheets, then sets the auto-fitted
 * column widths. Each library failure becomes an Error naming the sheet and the cell or column,
 * and save adds the path to it.
 */
#include "platform/xlsx/writer.h"

#include "platform/xlsx/error.h"

#include <QFile>
#include <map>
#include <memory>
#include <tuple>
#include <xlsxwriter.h>

namespace xlsx
{

namespace
{

// Excel's built-in number format "@", kept by its index so readers see it as built-in.
constexpr uint8_t textFormatIndex = 49;

// Turns a library status into an Error that carries the context and the library's own message. A
// success status does nothing.
void check(lxw_error result, const QString& what)
{
    if (result != LXW_NO_ERROR)
        throw Error(QString("%1: %2").arg(what, QString::fromUtf8(lxw_strerror(result))));
}

// One libxlsxwriter format per combination of formatting, made when first needed.
class Formats
{
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const Cell& cell)
    {
        // A cell with no formatting gets a null format, which the library writes in its default
        // style.
        if (!cell.bold && !cell.textFormat && cell.numberFormat.isEmpty())
            return nullptr;
        // The key is the whole formatting, so all cells with the same bold, text flag and number
        // format share one library format. The reference lets a newly made format go straight into
        // its map slot.
        lxw_format*& format = made_[{cell.bold, cell.textFormat, cell.numberFormat}];
        if (!format) {
            format = workbook_add_format(book_);
            if (!format)
                throw Error(QString("Не удалось создать формат ячейки"));
            if (cell.bold)
                format_set_bold(format);
            // When a cell has both the text flag and a number format, the text format wins and the
            // number format code is never applied.
            if (cell.textFormat)
                format_set_num_format_index(format, textFormatIndex);
            else if (!cell.numberFormat.isEmpty())
                format_set_num_format(format, cell.numberFormat.toUtf8().constData());
        }
        return format;
    }

private:
    lxw_workbook* book_;
    std::map<std::tuple<bool, bool, QString>, lxw_format*> made_;
};

lxw_error writeCell(lxw_worksheet* sheet, CellAddress address, const Cell& cell, lxw_format* format)
{
    // Sheet addresses are 1-based and the library's are 0-based, so row 1, column 1 is written at
    // 0, 0.
    const auto row = static_cast<lxw_row_t>(address.row - 1);
    const auto column = static_cast<lxw_col_t>(address.column - 1);
    if (cell.isNumber())
        return worksheet_write_number(sheet, row, column, cell.number(), format);
    if (cell.isText())
        return worksheet_write_string(sheet, row, column, cell.text().toUtf8().constData(), format);
    return worksheet_write_blank(sheet, row, column, format);
}

void writeSheet(lxw_workbook* book, Formats& formats, const Sheet& sheet)
{
    lxw_worksheet* target = workbook_add_worksheet(book, sheet.name().toUtf8().constData());
    if (!target)
        throw Error(QString("Не удалось добавить лист «%1»").arg(sheet.name()));
    for (const auto& [address, cell] : sheet.cells())
        check(writeCell(target, address, cell, formats.of(cell)),
              QString("Лист «%1», строка %2, столбец %3")
                  .arg(sheet.name())
                  .arg(address.row)
                  .arg(address.column));
    for (const auto& [column, width] : sheet.columnWidths()) {
        const auto index = static_cast<lxw_col_t>(column - 1);
        check(worksheet_set_column(target, index, index, width, nullptr),
              QString("Лист «%1», ширина столбца %2").arg(sheet.name()).arg(column));
    }
}

} // namespace

void save(const Workbook& book, const QString& path)
{
    const QString failure = QString("Не удалось сохранить книгу «%1»").arg(path);
    // The unique_ptr frees the library workbook if building it throws. On the normal path it is
    // released to workbook_close instead, so the workbook is not freed twice.
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> target(
        workbook_new(QFile::encodeName(path).constData()), lxw_workbook_free);
    if (!target)
        throw Error(failure);
    try {
        Formats formats(target.get());
        for (int number = 1; number <= book.sheetCount(); ++number)
            writeSheet(target.get(), formats, book.sheet(number));
    } catch (const Error& error) {
        throw Error(QString("%1: %2").arg(failure, QString::fromUtf8(error.what())));
    }
    // The file itself is created only here, so a bad path or a full disk shows up now;
    // workbook_close releases the workbook whatever the outcome.
    check(workbook_close(target.release()), failure);
}

} // namespace xlsx
