/*
 * TForm15 owns H_Tabel, a query on the program's connection that adds each day's hours of all
 * shifts per worker for one month. openMonth reopens it with a new month and year. Prepare builds
 * the page layout and runs it over the open rows. The layout is A4 landscape with a heading band
 * repeated on every page, one detail band per worker and a right-aligned page number in the
 * footer. Callers open the month, set periodHeading and prepare the report, and only then close
 * H_Tabel.
 */
#include "timesheet/timesheet_printout.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/report/layout.h"
#include "reports/dataset_source.h"

namespace
{

// Millimetres on A4 landscape inside 10 mm margins: the name, then 31 day columns, then the
// total at the right.
constexpr double pageWidth = 277;
// The name takes 0 to 80 mm. Day d starts at 81 + (d − 1) × 5.3, so day 31 spans 240 to 245.3. The
// total spans 265 to 277, 12 mm wide.
constexpr double nameWidth = 80;
constexpr double firstDayLeft = 81;
constexpr double dayWidth = 5.3;
constexpr double totalLeft = 265;
constexpr double totalWidth = pageWidth - totalLeft;
constexpr double headingHeight = 7;
constexpr double lineHeight = 5;
constexpr double footerHeight = 6;

const QColor lineGrey(0x80, 0x80, 0x80);

QRectF dayRect(int day, double height)
{
    // For example, day 2 gives x = 81 + 5.3 = 86.3 with width 5.3.
    return {firstDayLeft + (day - 1) * dayWidth, 0, dayWidth, height};
}

QString dayField(int day)
{
    return QStringLiteral("sd%1").arg(day);
}

// The total is computed per printed row from sd1 to sd31 rather than taken from the query, and it
// is added up as a double.
QVariant monthTotal(const report::Row& row)
{
    double total = 0;
    for (int day = 1; day <= 31; ++day)
        total += row.number(dayField(day));
    return total;
}

report::Band headingBand(const QString& heading)
{
    const report::Style bold = report::Style().sized(10).bolded();
    const report::Style dayTitle =
        bold.aligned(Qt::AlignHCenter)
            .framed(report::LeftSide | report::RightSide, 0.2, Qt::DotLine, lineGrey);
    report::Band band{headingHeight, {}, {}};
    // The empty full-width label only draws the top and bottom rules across the whole band, under
    // the texts that follow.
    band.items.append(report::label({0, 0, pageWidth, headingHeight}, QString(),
                                    report::Style().framed(report::TopSide | report::BottomSide)));
    band.items.append(report::label({0, 0, nameWidth, headingHeight}, heading, bold));
    for (int day = 1; day <= 31; ++day)
        band.items.append(
            report::label(dayRect(day, headingHeight), QString::number(day), dayTitle));
    band.items.append(report::label({totalLeft, 0, totalWidth, headingHeight},
                                    QStringLiteral("Итого"), bold.aligned(Qt::AlignHCenter)));
    return band;
}

report::Band workerBand()
{
    const report::Style cell = report::Style().sized(9);
    const report::Style dayCell = cell.aligned(Qt::AlignHCenter);
    report::Band band{lineHeight, {}, {}};
    // Dotted grey rules above and below each worker's line, across the full page width.
    band.items.append(report::label(
        {0, 0, pageWidth, lineHeight}, QString(),
        report::Style().framed(report::TopSide | report::BottomSide, 0.2, Qt::DotLine, lineGrey)));
    band.items.append(report::field({0, 0, nameWidth, lineHeight}, QStringLiteral("fio"), cell));
    for (int day = 1; day <= 31; ++day)
        band.items.append(report::field(dayRect(day, lineHeight), dayField(day), dayCell));
    // The total is bolded and formatted with the pattern "#0".
    band.items.append(report::computed({totalLeft, 0, totalWidth, lineHeight}, monthTotal,
                                       dayCell.bolded(), QStringLiteral("#0")));
    return band;
}

} // namespace

// H_Tabel runs on DataModule6's ADO_DB connection, which the time sheet window also uses for its
// own statements.
TForm15::TForm15() : H_Tabel(forms().DataModule6->ADO_DB)
{
    H_Tabel.setSql({
        // The worker is the directory row of the time sheet row's worker key: whatever the
        // codes, every row counts once, and a worker missing from the directory is named by
        // number.
        QStringLiteral("select case when person.id is null then '№ ' || h_tabel.w_id || ' (нет "
                       "в справочнике)' else person.s_caption end fio,sum(d1) as sd1,sum(d2) as "
                       "sd2,sum(d3) as sd3,sum(d4) as sd4,"),
        QStringLiteral(
            "sum(d5) as sd5,sum(d6) as sd6,sum(d7) as sd7,sum(d8) as sd8,sum(d9) as sd9,"),
        QStringLiteral("sum(d10) as sd10,sum(d11) as sd11,sum(d12) as sd12,sum(d13) as sd13,"),
        QStringLiteral("sum(d14) as sd14,sum(d15) as sd15,sum(d16) as sd16,sum(d17) as sd17,"),
        QStringLiteral("sum(d18) as sd18,sum(d19) as sd19,sum(d20) as sd20,sum(d21) as sd21,"),
        QStringLiteral("sum(d22) as sd22,sum(d23) as sd23,sum(d24) as sd24,sum(d25) as sd25,"),
        QStringLiteral("sum(d26) as sd26,sum(d27) as sd27,sum(d28) as sd28,sum(d29) as sd29,"),
        QStringLiteral("sum(d30) as sd30,sum(d31) as sd31 from accounts_dep.h_tabel left join "
                       "cmn_contractor.person person on person.id=h_tabel.w_id where"),
        QStringLiteral("month=:mnth and"),
        // One line per worker number: two workers of one name stay two lines.
        QStringLiteral("year=:yea group by h_tabel.w_id, fio order by fio, h_tabel.w_id"),
    });
    // Both parameters are declared as integers here so that openMonth can set them before each
    // open.
    H_Tabel.declareParam(QStringLiteral("mnth"), db::ParamType::Integer);
    H_Tabel.declareParam(QStringLiteral("yea"), db::ParamType::Integer);
}

void TForm15::openMonth(int month, int year)
{
    // The query is closed first so that the new month and year take effect when it is opened
    // again.
    H_Tabel.close();
    H_Tabel.setParam(QStringLiteral("mnth"), month);
    H_Tabel.setParam(QStringLiteral("yea"), year);
    H_Tabel.open();
}

report::PreparedReport TForm15::Prepare() const
{
    // The report reads the rows of H_Tabel as they stand, so openMonth must come first.
    return report::prepareReport(definition(), reports::DatasetSource(H_Tabel));
}

report::ReportDefinition TForm15::definition() const
{
    report::ReportDefinition printout;
    printout.page.orientation = QPageLayout::Landscape;
    printout.page.marginsMm = {10, 10, 10, 10};
    report::Group heading;
    heading.header = headingBand(periodHeading);
    // The heading with the month and the day numbers repeats on every page of a long list.
    heading.repeatHeaderOnEveryPage = true;
    printout.groups.append(heading);
    printout.detail = workerBand();
    // The footer holds only the page number, right-aligned across the full width.
    printout.pageFooter =
        report::Band{footerHeight,
                     {report::pageNumber({0, 0, pageWidth, footerHeight},
                                         report::Style().aligned(Qt::AlignRight))},
                     {}};
    return printout;
}
