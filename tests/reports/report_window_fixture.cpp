/*
 * Gives report window tests a shared setup, a fixed February 2021 dataset, a way to set the
 * window's filters and a reader for laid-out reports. SetUp starts the program through ProgramTest
 * and keeps its report window, so choose only works after it has run. addFebruary2021 writes rows
 * through the plant helpers and keeps the painting operation's id for tests to use. printedLines
 * turns the pages of a prepared report into rows of text that tests compare.
 */
#include "report_window_fixture.h"

#include "plant_fixture.h"
#include "platform/report/prepared_report.h"

#include <algorithm>
#include <map>

void ReportWindowTest::SetUp()
{
    ProgramTest::SetUp();
    // The window is taken after the program has started, because ProgramTest::SetUp builds the
    // forms afresh.
    window = forms().Form18;
}

const QDate ReportWindowTest::february(2021, 2, 1);
const QDate ReportWindowTest::lastOfFebruary(2021, 2, 28);
const QDate ReportWindowTest::march(2021, 3, 1);

void ReportWindowTest::addFebruary2021()
{
    const int ivanov = plant::addWorker("Иванов И.И.");
    const int petrov = plant::addWorker("Петров П.П.");
    const int boxes = plant::addProduct("КР-100", 0.25);
    const int blanks = plant::addProduct("ЗГ-7", 2);
    const int welding = plant::addKind("Сварка");
    const int weldingOfBoxes = plant::addOperation(boxes, welding, 0, {2});
    // Kept in a field so tests can pick out the painting records.
    paintingOfBoxes = plant::addOperation(boxes, plant::addKind("Покраска"), 0, {1.5});
    const int weldingOfBlanks = plant::addOperation(blanks, welding, 1, {3});

    // Shift is always 1 and hours always 8, and ok keeps the Record default "no".
    const auto add = [](int worker, int product, int operation, const QDate& date, double price,
                        int quantity, int rejects = 0, int colour = 0) {
        plant::addRecord(
            {worker, product, operation, date, 1, price, quantity, rejects, 8, colour});
    };
    add(ivanov, boxes, weldingOfBoxes, february, 2, 10);
    add(ivanov, boxes, paintingOfBoxes, february.addDays(9), 1.5, 4, 0, 1);
    // 2021 is not a leap year, so this is 28 February, the last counted day.
    add(ivanov, boxes, paintingOfBoxes, march.addDays(-1), 1.5, 6, 1, 7035);
    add(petrov, blanks, weldingOfBlanks, february.addDays(14), 3, 5);
    // 31 January and 1 March lie just outside the month and show whether the period bounds are
    // kept.
    add(ivanov, boxes, weldingOfBoxes, february.addDays(-1), 2, 100);
    add(ivanov, boxes, weldingOfBoxes, march, 2, 100);
}

void ReportWindowTest::choose(const QDate& from, const QDate& to, int kind, bool acceptedOnly)
{
    window->fromDatePicker->setDate(from);
    window->toDatePicker->setDate(to);
    window->RadioGroup1->setItemIndex(kind);
    window->acceptedOnlyBox->setChecked(acceptedOnly);
}

QList<QStringList> printedLines(const report::PreparedReport& report)
{
    QList<QStringList> lines;
    for (const report::Page& page : report.pages) {
        // Items of one line share their top edge; within it they are ordered by the left edge.
        std::map<double, std::map<double, QString>> byTop;
        for (const report::PlacedItem& item : page.items)
            if (!item.text.isEmpty())
                byTop[item.rectMm.top()][item.rectMm.left()] = item.text;
        for (const auto& [top, items] : byTop) {
            QStringList line;
            for (const auto& [left, text] : items)
                line.append(text);
            lines.append(line);
        }
    }
    return lines;
}
