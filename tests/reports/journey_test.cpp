// The typical record from start to end: entered through the record dialog, accepted, counted
// in the month's time sheet, printed in the period reports and exported as product output.
#include "excel_capture.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "plant_fixture.h"
#include "platform/report/prepared_report.h"
#include "refdata/operation_list.h"
#include "refdata/worker_list.h"
#include "report_window_fixture.h"
#include "reports/product_report.h"
#include "reports/worker_report.h"
#include "timesheet/timesheet_window.h"
#include "xlsx_reader.h"

#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Line = QStringList;

namespace
{

using JourneyTest = ReportWindowTest;

// One record travels the whole way, each stage checked on the database or the printed output
// before the next starts.
TEST_F(JourneyTest, ARecordGoesFromTheDialogToTheReportsAndTheSpreadsheet)
{
    const int worker = plant::addWorker("Кузнецов К.К.");
    const int product = plant::addProduct("КР-100", 0.25);
    const int painting = plant::addOperation(product, plant::addKind("Покраска"), 0, {2.5, 2});
    const QDate today = QDate::currentDate();
    const QDate monthStart(today.year(), today.month(), 1);
    const QDate monthEnd = monthStart.addMonths(1).addDays(-1);
    // Another day of the month, entered on another workstation: in primer, 6 hours.
    const QDate otherDay = today.day() == 1 ? today.addDays(1) : monthStart;
    // Yields the shift 1 cells for today and otherDay as one text, such as 8/0, to check both at
    // once.
    const QString cells =
        QString("select d%1 || '/' || d%2 from accounts_dep.h_tabel where w_id=%3 "
                "and smena=1 and month=%4 and year=%5")
            .arg(today.day())
            .arg(otherDay.day())
            .arg(worker)
            .arg(today.month())
            .arg(today.year());
    // Lives for the whole test, so the export lands in its temporary documents folder and its
    // recorded path is read after the journal closes.
    ExcelCapture excel;
    std::optional<xlsx_test::ReadWorkbook> book;
    QList<Line> workerLines, productLines;

    logIn("1189", [&](TForm1& journal) {
        journal.dayOffBox->setChecked(false); // a working day, whatever today is
        host.onShow<TForm11>([&](TForm11& dialog) {
            // Registered just before the pick button, so the list the button opens has its script;
            // its change button takes the current, and only, worker.
            host.onShow<TForm5>([](TForm5& list) { list.changeButton->click(); });
            dialog.pickWorkerButton->click();
            host.onShow<TForm4>([](TForm4& list) { list.changeButton->click(); });
            dialog.pickOperationButton->click();
            dialog.quantityEdit->setText("10");
            dialog.hoursEdit->setText("8");
            dialog.colourEdit->setText("7035");
            dialog.rejectsEdit->setText("2");
            dialog.saveButton->click();
        });
        journal.addButton->click();
        ASSERT_EQ(journal.recordsGrid->model()->rowCount(), 1);
        // 10 made, 2 rejects, colour 7035, 8 hours and cena 2; ok stays no until the record is
        // accepted.
        EXPECT_EQ(database.scalar("select w_id || '/' || i_id || '/' || o_id || '/' || cena || '/' "
                                  "|| kol_vo || '/' || brak || '/' || color || '/' || time || '/' "
                                  "|| ok from accounts_dep.smena"),
                  QString("%1/%2/%3/2/10/2/7035/8/no").arg(worker).arg(product).arg(painting));
        // Entering the record fills today's cell with its 8 hours; otherDay is still 0.
        EXPECT_EQ(database.scalar(cells), "8/0");

        const QRect row =
            journal.recordsGrid->visualRect(journal.recordsGrid->model()->index(0, 0));
        // Double-clicking the record accepts it, changing ok from no to ok.
        QTest::mouseDClick(journal.recordsGrid->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(database.scalar("select ok from accounts_dep.smena"), "ok");

        plant::addRecord({worker, product, painting, otherDay, 1, 2, 4, 0, 6, 1});
        host.onShow<TForm19>([](TForm19& timesheet) { timesheet.rebuildButton->click(); });
        journal.timesheetAction->trigger();
        EXPECT_EQ(database.scalar(cells), "8/6");

        host.onShow<TForm18>([&](TForm18& reports) {
            reports.fromDatePicker->setDate(monthStart);
            reports.toDatePicker->setDate(monthEnd);
            reports.workerReportButton->click();
            // Each report is read right after its button, while Form16 or Form17 holds it.
            workerLines = printedLines(forms().Form16->Prepared);
            reports.productReportButton->click();
            productLines = printedLines(forms().Form17->Prepared);
            reports.productExportButton->click();
            // The counter shows both product rows exported.
            EXPECT_EQ(reports.productExportButton->text(), "Excel (2 из 2)");
            ASSERT_EQ(excel.opened.size(), 1u);
            book.emplace(excel.opened.back());
        });
        journal.summaryReportsAction->trigger();
    });

    EXPECT_TRUE(host.messages.empty());
    const QString period = QLocale().toString(monthStart, QLocale::ShortFormat) + " по " +
                           QLocale().toString(monthEnd, QLocale::ShortFormat);
    ASSERT_EQ(workerLines.size(), 10);
    EXPECT_EQ(workerLines[0], Line{"   Отчет по рабочим за период с " + period});
    EXPECT_EQ(workerLines.mid(2, 2), (QList<Line>{{"Кузнецов К.К."}, {"КР-100"}}));
    // The two operation lines come in either order. The painted line counts 10 made less 2
    // rejects, 8, at cena 2 giving 16,00; the primer line has 4 for 8,00; the totals are 12 and
    // 24,00.
    EXPECT_THAT(
        workerLines.mid(4, 2),
        UnorderedElementsAre(Line{"Готовая продукция", "Покраска", " (RAL: 7035)", "8", "16,00"},
                             Line{"Готовая продукция", "Покраска", " (грунт)", "4", "8,00"}));
    EXPECT_THAT(workerLines.mid(6), ElementsAre(Line{"12", "24,00"}, Line{"24,00"},
                                                Line{"Итого:", "24,00"}, Line{"1"}));

    ASSERT_EQ(productLines.size(), 8);
    EXPECT_EQ(productLines[0], Line{"   Отчет по продукции за период с " + period});
    // The 2,00 and 1,00 match 8 and 4 times the 0.25 given to addProduct, adding up to 3,00 and 12
    // in the total line.
    EXPECT_THAT(
        productLines.mid(3, 2),
        UnorderedElementsAre(Line{"Готовая продукция", "Покраска", " (RAL: 7035)", "2,00", "8"},
                             Line{"Готовая продукция", "Покраска", " (грунт)", "1,00", "4"}));
    EXPECT_EQ(productLines[6], (Line{"Итого:", "3,00", "12"}));

    ASSERT_TRUE(book);
    ASSERT_EQ(book->rowCount(), 3);
    EXPECT_EQ(book->cellText(1, 1), "Наименование");
    for (int row = 2; row <= 3; ++row) {
        EXPECT_EQ(book->cellText(row, 1), "КР-100");
        EXPECT_EQ(book->cellText(row, 3), "Готовая продукция");
    }
    // The export names the colour with цвет where the reports say RAL.
    EXPECT_THAT((QStringList{book->cellText(2, 2), book->cellText(3, 2)}),
                UnorderedElementsAre("Покраска (цвет: 7035)", "Покраска (грунт)"));
    // Sums over both rows, since their order is not fixed.
    EXPECT_EQ(book->cellNumber(2, 4) + book->cellNumber(3, 4), 3);
    EXPECT_EQ(book->cellNumber(2, 5) + book->cellNumber(3, 5), 12);
}

} // namespace
