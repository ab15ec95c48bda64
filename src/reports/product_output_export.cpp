// The report window's product output export: the period's net output per product, kind of
// operation, product kind and colour, written into a new spreadsheet.
#include "platform/db/decimal.h"
#include "platform/ui/wait_cursor.h"
#include "reports/excel_channel.h"
#include "reports/report_frame.h"
#include "reports/report_window.h"

#include <QLocale>

namespace
{

// The kind of operation, with the colour for painted products.
QString operationText(const QString& vid, int colour)
{
    if (colour <= 0)
        return vid;
    if (colour == 1)
        return vid + QStringLiteral(" (грунт)");
    return vid + QStringLiteral(" (цвет: %1)").arg(colour);
}

// The number exactly as the query delivers it, in the workstation's notation, so that the
// channel writes it as a number: a fractional legacy quantity stays 12,5.
QString exactNumber(const db::Field& field)
{
    const auto number = db::Decimal::fromVariant(field.value());
    return number ? number->toString().replace(QLatin1Char('.'), QLocale().decimalPoint())
                  : QString();
}

// The spreadsheet line of the query's current row.
QStringList outputLine(db::Dataset& query)
{
    const auto field = [&query](const char* name) { return query.fieldByName(name); };
    return {
        field("nom").asString(),
        operationText(field("vid").asString(), field("color").asInteger()),
        reports::frame::productKindText(field("naimen").asInteger()),
        exactNumber(field("mass")),
        exactNumber(field("kolvo")),
    };
}

constexpr int boxesColumn = 4;

// A line of the sheet; the boxes' cell gets the given number format.
void writeLine(int row, const QStringList& cells, const QString& boxesFormat = {})
{
    for (int column = 1; column <= cells.size(); ++column)
        reports::WriteExcelCell(1, column, row, cells[column - 1], false, false, false,
                                column == boxesColumn ? boxesFormat : QString());
}

} // namespace

void TForm18::exportProductOutput()
{
    const auto choice = chosenRecords();
    if (!choice)
        return;
    ui::WaitCursor hourglass;
    XLS_Rep.openFor(*choice);
    if (reports::OpenExcel(QStringLiteral("Выпуск продукции")) == -1) {
        XLS_Rep.close();
        return;
    }
    const int count = XLS_Rep.recordCount();
    const auto showProgress = [&](int written) {
        productExportButton->setText(QStringLiteral("Excel (%1 из %2)").arg(written).arg(count));
    };
    showProgress(0);
    writeLine(1, {QStringLiteral("Наименование"), QStringLiteral("Операция"),
                  QStringLiteral("Вид продукции"), QStringLiteral("Коробки"),
                  QStringLiteral("Кол-во")});
    int written = 0;
    for (XLS_Rep.first(); !XLS_Rep.eof(); XLS_Rep.next()) {
        // Boxes show two decimals, as the product report prints them; pieces keep the general
        // format: whole, unless a legacy quantity is fractional.
        writeLine(written + 2, outputLine(XLS_Rep), QStringLiteral("0.00"));
        showProgress(++written);
    }
    reports::FitExcelColumns(1);
    reports::SetExcelVisible(true);
    XLS_Rep.close();
}
