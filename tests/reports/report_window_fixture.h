#pragma once

#include "program_fixture.h"
#include "reports/report_window.h"

#include <QList>
#include <QStringList>
#include <ostream>

namespace report
{
struct PreparedReport;
}

// The program started on the test database, with the report window at hand.
class ReportWindowTest : public ProgramTest
{
protected:
    void SetUp() override;

    // Sets "с", "по" (the last day counted), the product kind (0 "Все", 1 "Готовая продукция",
    // 2 "Заготовки") and "Только принятые".
    void choose(const QDate& from, const QDate& to, int kind = 0, bool acceptedOnly = false);

    // Two workers' February 2021, with a record on each side of the month (31 January and
    // 1 March, 100 pieces each):
    // Иванов И.И., КР-100 (finished goods, massa 0.25): welding 10 pieces at 2; painting in
    // primer 4 pieces at 1.5; painting in RAL 7035 6 pieces, 1 rejected, at 1.5.
    // Петров П.П., ЗГ-7 (blanks, massa 2): welding 5 pieces at 3.
    void addFebruary2021();

    static const QDate february;
    static const QDate lastOfFebruary;
    static const QDate march;

    TForm18* window = nullptr;
    int paintingOfBoxes = 0;
};

// The printed lines of a laid-out report, top to bottom over all pages: the texts of the items
// that share a line, left to right; blank texts and lines left out.
QList<QStringList> printedLines(const report::PreparedReport& report);

// Failure messages show printed lines as text.
inline void PrintTo(const QStringList& line, std::ostream* out)
{
    *out << '[' << line.join(" | ").toStdString() << ']';
}
