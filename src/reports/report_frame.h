#pragma once

#include "platform/report/definition.h"

#include <QColor>

// The frame every period report shares: an A4 portrait page, a heading printed once with the
// title on light grey, groups on grey, footers with their totals, a framed grand total at the
// end and the page number at the foot of every page.
namespace reports::frame
{

// The width between the page's margins.
constexpr double widthMm = 190;

const QColor groupFill(0xE0, 0xE0, 0xE0);

// Money prints in roubles and kopecks, boxes with two decimals; pieces print as they are, whole
// unless a legacy quantity is fractional.
const QString moneyMask = QStringLiteral("#0.00");
const QString boxesMask = QStringLiteral("#0.00");

// A column: where its heading, detail values and totals stand, from the left margin.
struct Column {
    double leftMm;
    double widthMm;
};

// "Готовая продукция" for finished goods (naimen 0), "Заготовки" for anything else.
QString productKindText(int naimen);
QVariant kindText(const report::Row& row);
// A blank for an unpainted product, " (грунт)" for primer (colour 1), " (RAL: N)" otherwise.
QVariant colourSuffix(const report::Row& row);

// The cells of a detail band, in one font size.
class DetailCells
{
public:
    explicit DetailCells(double fontPt) : style_(report::Style().sized(fontPt)) {}

    double heightMm() const;
    report::Item text(const Column& column, const QString& field) const;
    report::Item text(const Column& column, report::RowFunction function) const;
    report::Item number(const Column& column, const QString& field, const QString& mask = {}) const;
    report::Item centred(const Column& column, const QString& field) const;

private:
    report::Style style_;
};

// A group printing its value in bold on the given background.
report::Group group(const QString& field, const QColor& fill, QList<report::Item> footerTotals);

// A bold 9 pt total of a group footer.
report::Item footerTotal(const Column& column, const QString& field, const QString& mask = {});
// A bold 11 pt total of the grand total band.
report::Item grandTotal(const Column& column, const QString& field, const QString& mask = {});

// A bold column heading over a column, aligned as its values are.
struct ColumnTitle {
    Column column;
    QString text;
    Qt::Alignment alignment = Qt::AlignRight;
};

struct Heading {
    QString title;
    QList<ColumnTitle> columnTitles;
};

// The report: the heading and the grand total around the groups and the detail band.
report::ReportDefinition framedReport(const Heading& heading, QList<report::Group> groups,
                                      report::Band detail, QList<report::Item> grandTotals);

} // namespace reports::frame
