// The operation list's price list: every operation with its lowest step price,
// written through the spreadsheet channel.
#include "platform/db/number_text.h"
#include "platform/ui/wait_cursor.h"
#include "refdata/operation_list.h"
#include "reports/excel_channel.h"

void TForm4::exportPriceList()
{
    // The wait cursor stays for the whole export. The query is opened first, so a spreadsheet that
    // fails to open closes it again before returning.
    ui::WaitCursor hourglass;
    XLS_Rep.open();
    // When OpenExcel returns -1, nothing is written and the query is closed.
    if (reports::OpenExcel(QStringLiteral("Прайс-лист")) == -1) {
        XLS_Rep.close();
        return;
    }
    const QStringList header = {QStringLiteral("Марка"), QStringLiteral("Операция"),
                                QStringLiteral("Цена"), QStringLiteral("Вид")};
    // The headers go in row 1, columns 1 to 4, in the same order as the data columns below.
    for (int column = 1; column <= header.size(); ++column)
        reports::WriteExcelCell(1, column, 1, header[column - 1]);
    const auto field = [this](const char* name) {
        return XLS_Rep.fieldByName(QLatin1String(name));
    };
    int row = 2;
    // row moves forward together with the dataset, so the n-th operation goes in spreadsheet row n
    // + 1.
    for (XLS_Rep.first(); !XLS_Rep.eof(); XLS_Rep.next(), ++row) {
        reports::WriteExcelCell(1, 1, row, field("MARKA").asString());
        reports::WriteExcelCell(1, 2, row, field("VID").asString());
        // An operation without steps has no price: its cell stays empty.
        reports::WriteExcelCell(1, 3, row,
                                field("cena").isNull() ? QString()
                                                       : db::numberText(field("cena").asFloat()));
        // The kind text is worked out from naimen here, by the same rule the statement uses for
        // nmn.
        reports::WriteExcelCell(1, 4, row,
                                field("naimen").asInteger() == 0
                                    ? QStringLiteral("Готовая продукция")
                                    : QStringLiteral("Заготовки"));
    }
    reports::FitExcelColumns(1);
    reports::SetExcelVisible(true);
    // The query is closed only after the spreadsheet is shown.
    XLS_Rep.close();
}
