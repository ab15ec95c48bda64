// The four period reports and the product output export held against an oracle: every line
// and total recomputed in SQL numeric straight from the tables, over a generated plant with the
// edge records that once went wrong, for several periods, kinds and the accepted-only switch.
#include "excel_capture.h"
#include "platform/db/decimal.h"
#include "platform/report/prepared_report.h"
#include "report_window_fixture.h"
#include "reports/detailed_product_report.h"
#include "reports/detailed_worker_report.h"
#include "reports/product_report.h"
#include "reports/worker_report.h"
#include "xlsx_reader.h"

#include <QPrintPreviewDialog>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <gmock/gmock.h>
#include <map>

using Line = QStringList;

namespace db
{
// Failure messages show decimals as text.
inline void PrintTo(const Decimal& value, std::ostream* out)
{
    *out << value.toString().toStdString();
}
} // namespace db

namespace
{

// Workers: a namesake pair (1, 7), a code that differs from its key (4), one code on two rows
// (5 and 6, a worker moved to another department); records of worker 999 have no directory
// row. Products: two marks of one name and weight, and weights whose boxes need rounding.
// Operations: every product with every kind of operation, of product kinds 0, 1 and 5.
// Records: 400 drawn at random from a fixed seed (prices with x,xx5 amounts, zero prices,
// fractional quantities, rejects up to the whole quantity, shifts 1 to 4, colours, bonuses,
// every acceptance mark) from 1 December 2023 to 31 March 2024, then the edge records by hand.
const char* const plantSql = R"(
insert into cmn_contractor.person (id, s_code, s_caption) values
    (1, '1', 'Абрамов А.А.'), (2, '2', 'Борисов Б.Б.'), (3, '3', 'Васильев В.В.'),
    (4, '9004', 'Григорьев Г.Г.'), (5, '5', 'Дмитриев Д.Д.'), (6, '5', 'Дмитриев Д.Д.'),
    (7, '7', 'Абрамов А.А.');
insert into accounts_dep.izdel (id, marka, nom, massa) values
    (1, 'КР-100', 'Корпус КР-100', 0.25), (2, 'КР-100М', 'Корпус КР-100', 0.25),
    (3, 'ЗГ-7', 'Заготовка ЗГ-7', 2), (4, 'ПЛ-3', 'Планка ПЛ-3', 0.125),
    (5, 'ФЛ-9', 'Фланец ФЛ-9', 0.333);
insert into accounts_dep.vid_oper (id, vid) values
    (1, 'Сварка'), (2, 'Покраска'), (3, 'Гибка'), (4, 'Резка');
insert into accounts_dep.oper (id, vid, naimen, i_id, cena_new)
select (i - 1) * 4 + v, v, (array[0, 0, 1, 0, 5, 1, 0])[1 + (i * 4 + v) % 7], i, 0
from generate_series(1, 5) i, generate_series(1, 4) v;
select setseed(0.25);
insert into accounts_dep.smena (w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time,
                                vvod, ok, prize)
select g.w, o.i_id, o.id, g.price, g.qty, least(g.rej, floor(g.qty)), g.record_day, g.shift, g.colour,
       8, now(), g.ok, g.prize
from (select (array[1, 2, 3, 4, 5, 6, 7, 999])[1 + floor(random() * 8)::int] w,
             1 + floor(random() * 20)::int operation,
             (array[0.335, 0.665, 1.005, 2.675, 0.125, 3.33, 1.5, 0, 0.0625, 12.3456, 0.015,
                    1.53])[1 + floor(random() * 12)::int] price,
             case when random() < 0.1 then floor(random() * 40) / 2
                  else floor(random() * 30) end qty,
             case when random() < 0.7 then 0 else floor(random() * 31) end rej,
             date '2023-12-01' + floor(random() * 122)::int record_day,
             1 + floor(random() * 4)::int shift,
             (array[0, 0, 0, 1, 7035, 9003])[1 + floor(random() * 6)::int] colour,
             (array['no', 'ok', 'ok', 'да'])[1 + floor(random() * 4)::int] ok,
             (array[0, 0, 10, 15.5])[1 + floor(random() * 4)::int] prize
      from generate_series(1, 400) offset 0) g
join accounts_dep.oper o on o.id = g.operation;
insert into accounts_dep.smena (w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time,
                                vvod, ok, prize) values
    (3, 4, 13, 3.33, 1, 0, '2024-02-29', 4, 0, 8, now(), 'ok', 0),
    (3, 4, 14, 3.33, 1, 0, '2024-02-29', 4, 0, 8, now(), 'ok', 0),
    (3, 4, 15, 3.33, 1, 0, '2024-02-29', 4, 0, 8, now(), 'ok', 0),
    (1, 1, 1, 0.335, 13, 0, '2024-02-01', 1, 0, 8, now(), 'ok', 10),
    (7, 1, 1, 9374.215, 1, 0, '2024-02-15', 1, 0, 8, now(), 'ok', 0),
    (2, 5, 17, 1, 12.5, 0, '2024-01-31', 2, 1, 8, now(), 'да', 0),
    (4, 3, 9, 2.675, 5, 5, '2024-03-31', 3, 7035, 8, now(), 'no', 0),
    (5, 2, 5, 0, 10, 0, '2023-12-01', 1, 0, 8, now(), 'ok', 0),
    (6, 2, 6, 1.53, 2, 0, '2024-02-29', 4, 0, 8, now(), 'да', 15.5),
    (999, 1, 2, 0.665, 3, 0, '2024-02-29', 1, 1, 8, now(), 'no', 10);
)";

// Texts as the reports print them.
QString money(const QString& sum)
{
    // Formats a numeric SQL expression as the reports print sums: rounded to two places and with a
    // comma, so round(4.355, 2) gives "4,36", since PostgreSQL rounds numeric halves away from
    // zero.
    return QString("replace(round(%1, 2)::text, '.', ',')").arg(sum);
}
QString pieces(const QString& sum)
{
    // trim_scale drops trailing zeros, so 12.50 prints "12,5" and 10.00 prints "10", matching how
    // pieces appear.
    return QString("replace(trim_scale(%1)::text, '.', ',')").arg(sum);
}
// naimen 0 is finished goods; every other value, 1 and 5 in the plant, counts as blanks.
const QString kindText = "case when naimen = 0 then 'Готовая продукция' else 'Заготовки' end";
// No colour prints a single space, colour 1 prints " (грунт)" and any other colour " (RAL: n)".
const QString colourSuffix = "case when color <= 0 then ' ' when color = 1 then ' (грунт)' "
                             "else ' (RAL: ' || color || ')' end";

// One setting of the window. kind indexes the filters in records(): 0 all, 1 naimen = 0, 2 naimen
// <> 0.
struct Choice {
    QDate from, to;
    int kind = 0;
    bool acceptedOnly = false;

    QString text() const
    {
        // Used by SCOPED_TRACE, so a failure names the choice it happened under.
        return QString("%1..%2 kind %3%4")
            .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
            .arg(kind)
            .arg(acceptedOnly ? " accepted" : "");
    }
};

// One level of a report's grouping: the columns of the oracle's lines holding the group's key
// and its printed name, and the group footers by key.
struct Level {
    int keyColumn;
    int nameColumn;
    // Keys are built as in laidOut: '|' before each key column from the outermost level down to
    // this one. A level's footer query must therefore select those key columns first and in that
    // order.
    std::map<QString, Line> footers;
};

// The oracle's lines laid out as a report prints them: a header with the group's name where a
// group starts, the detail lines (the columns from detailFrom on), each group's footer after
// its last line.
QList<Line> laidOut(const QList<QStringList>& rows, const QList<Level>& levels, int detailFrom)
{
    // Rows must come sorted so each group's rows are adjacent; a group met again after it closed
    // would open a second header.
    QList<Line> lines;
    QStringList open; // the keys of the open groups, outermost first
    // Closes groups innermost first, appending each one's footer, until only the outer `level`
    // groups remain open.
    const auto closeDownTo = [&](qsizetype level) {
        while (open.size() > level) {
            lines.append(levels[open.size() - 1].footers.at(open.last()));
            open.removeLast();
        }
    };
    for (const QStringList& row : rows) {
        QStringList keys;
        QString key;
        // Each level's key includes all outer keys. With worker and product levels, a row of
        // worker 3 and product "Планка ПЛ-3" gets "|3" and "|3|Планка ПЛ-3", so the same product
        // under another worker opens a new group.
        for (const Level& level : levels)
            keys.append(key += '|' + row[level.keyColumn]);
        // Counts the outer groups this row shares with the previous one; deeper groups close and
        // reopen even if their own column repeats.
        qsizetype same = 0;
        while (same < open.size() && open[same] == keys[same])
            ++same;
        closeDownTo(same);
        for (qsizetype level = same; level < levels.size(); ++level) {
            // A new group's header is a one-cell line holding its name column.
            lines.append(Line{row[levels[level].nameColumn]});
            open.append(keys[level]);
        }
        // The key and name columns before detailFrom are not printed.
        lines.append(row.mid(detailFrom));
    }
    // The last groups' footers follow the final row; with no rows nothing is appended.
    closeDownTo(0);
    return lines;
}

// Detail lines that follow each other within a group have no fixed order among themselves:
// both sides are compared with each such run sorted.
QList<Line> withRunsSorted(QList<Line> lines, qsizetype detailWidth)
{
    // A run is a stretch of lines with detailWidth cells. The line that ends it stays in place and
    // the search resumes after it, so with width 5, [header, d2, d1, footer] becomes [header, d1,
    // d2, footer].
    for (auto run = lines.begin(); run != lines.end();) {
        const auto end = std::find_if(run, lines.end(),
                                      [&](const Line& line) { return line.size() != detailWidth; });
        std::sort(run, end);
        run = end == lines.end() ? end : end + 1;
    }
    return lines;
}

// The printed lines of every page without the page number at its foot.
QList<Line> pageLines(const report::PreparedReport& prepared)
{
    // Each page is printed alone through the report's page template and its last line, the page
    // number, is dropped, so a report that spans pages compares as one list.
    QList<Line> lines;
    for (const report::Page& page : prepared.pages) {
        const QList<Line> printed = printedLines({prepared.page, {page}});
        lines += printed.mid(0, printed.size() - 1);
    }
    return lines;
}

// Returns nothing if any cell is not a number, which tells headers and the title apart from
// totals.
std::optional<QList<db::Decimal>> numbers(const Line& texts)
{
    QList<db::Decimal> values;
    for (const QString& text : texts) {
        const auto value = db::Decimal::parse(text);
        if (!value)
            return std::nullopt;
        values.append(*value);
    }
    return values;
}

// Every printed total equals the sum of the printed lines it covers. Footers total the last
// columns of the detail lines; footerWidths names the footers of each level, innermost first.
void expectTotalsFoot(const QList<Line>& lines, qsizetype detailWidth,
                      const QList<qsizetype>& footerWidths, const QString& what)
{
    // The widest footer sets how many trailing columns are summed; narrower footers compare with
    // the right-hand end of these sums.
    const qsizetype summed = *std::max_element(footerWidths.begin(), footerWidths.end());
    // One row of sums per level, plus a last row for the grand total.
    QList<QList<db::Decimal>> sums(footerWidths.size() + 1, QList<db::Decimal>(summed));
    for (const Line& line : lines) {
        if (line.size() == detailWidth) {
            // A detail line adds its trailing columns to every level at once.
            if (const auto values = numbers(line.mid(detailWidth - summed)))
                for (QList<db::Decimal>& level : sums)
                    for (qsizetype column = 0; column < summed; ++column)
                        level[column] += (*values)[column];
            continue;
        }
        // "Итого:" is left out before parsing, so the grand total parses like a footer.
        const bool grand = line.value(0) == "Итого:";
        const auto values = numbers(grand ? line.mid(1) : line);
        if (!values)
            continue; // a group header
        // footerWidths is innermost first, so for the worker report's {2, 1} a two-cell line is a
        // product footer (level 0), a one-cell line a worker footer (level 1) and "Итого:" is
        // level 2.
        const qsizetype level = grand ? footerWidths.size() : footerWidths.indexOf(line.size());
        ASSERT_GE(level, 0) << qPrintable(what + ": " + line.join(" | "));
        const QList<db::Decimal>& expected = sums[level];
        // Values align to the right: the worker footer's one cell is checked against the last sum,
        // the money column.
        for (qsizetype column = 0; column < values->size(); ++column)
            EXPECT_EQ((*values)[column], expected[summed - values->size() + column])
                << qPrintable(what + ": " + line.join(" | "));
        // The level just checked and all inner ones start again from zero because its group has
        // ended; outer levels keep counting.
        for (qsizetype inner = 0; inner <= level; ++inner)
            sums[inner] = QList<db::Decimal>(summed);
    }
}

class ReportOracleTest : public ReportWindowTest
{
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // Every test here runs over the plant above, loaded once the base fixture is set up.
        database.exec(plantSql);
    }

    // The rows of a statement on the test's own connection, every column as text.
    QList<QStringList> rows(const QString& statement)
    {
        // Every value is read as text, so numerics keep the formatting that money and pieces apply
        // in SQL.
        QSqlQuery query = database.connection().run(statement);
        QList<QStringList> result;
        while (query.next()) {
            QStringList row;
            for (int column = 0; column < query.record().count(); ++column)
                row.append(query.value(column).toString());
            result.append(row);
        }
        return result;
    }

    // The first `keys` columns make the key in laidOut's '|' form; the rest of the row is the
    // footer line.
    std::map<QString, Line> footers(const QString& statement, int keys)
    {
        std::map<QString, Line> byKey;
        for (const QStringList& row : rows(statement)) {
            QString key;
            for (int column = 0; column < keys; ++column)
                key += '|' + row[column];
            byKey[key] = row.mid(keys);
        }
        return byKey;
    }

    // The chosen records, each with its amount and bonus rounded to kopecks: "rec".
    QString records(const Choice& choice) const
    {
        // Indexed by Choice::kind.
        const char* const kinds[] = {"", "and o.naimen = 0", "and o.naimen <> 0"};
        // Workers join by key, not by code, and the left join keeps records whose worker has no
        // row, naming them "№ n (нет в справочнике)". The amount is good pieces times price,
        // rounded per record before any sum; the bonus is the prize percent of that same product.
        // between counts both end days.
        return QString(R"(with rec as (
select s.w_id, case when p.id is null then '№ ' || s.w_id || ' (нет в справочнике)'
                    else p.s_caption end name,
       i.nom, i.marka, i.massa::numeric massa, v.vid, o.naimen, s.color, s.kol_vo qty,
       s.brak rej, s.kol_vo - s.brak net, round((s.kol_vo - s.brak) * s.cena::numeric, 2) amount,
       round(s.prize::numeric * (s.kol_vo - s.brak) * s.cena::numeric / 100, 2) bonus
from accounts_dep.smena s
join accounts_dep.oper o on o.id = s.o_id
join accounts_dep.izdel i on i.id = s.i_id
join accounts_dep.vid_oper v on v.id = o.vid
left join cmn_contractor.person p on p.id = s.w_id
where s.data between date '%1' and date '%2' %3 %4) )")
            .arg(choice.from.toString(Qt::ISODate), choice.to.toString(Qt::ISODate),
                 kinds[choice.kind], choice.acceptedOnly ? "and s.ok in ('ok', 'да')" : "");
    }

    QString title(const QString& prefix, const Choice& choice) const
    {
        // Dates use dd.MM.yyyy, as the titles print them.
        return prefix + " за период с " + choice.from.toString("dd.MM.yyyy") + " по " +
               choice.to.toString("dd.MM.yyyy") +
               (choice.acceptedOnly ? ", только принятые записи" : "");
    }

    QList<Line> workerReport(const Choice& choice)
    {
        const QString rec = records(choice);
        // Lines group by worker key and name, product, kind, operation and colour. Ordering by
        // name and then key keeps namesakes in separate, adjacent groups, while lines within a
        // product stay unordered.
        const QList<QStringList> lines =
            rows(rec +
                 ", line as (select w_id, name, nom, naimen, vid, color, sum(net) kolvo, "
                 "sum(amount) summa from rec group by 1, 2, 3, 4, 5, 6) "
                 "select w_id, name, nom, " +
                 kindText + ", vid, " + colourSuffix + ", " + pieces("kolvo") + ", " +
                 money("summa") + " from line order by name, w_id, nom");
        // Worker footers show the sum alone, and product footers show pieces then sum; the product
        // level keys on nom under the worker's key.
        const QList<Level> levels{
            {0, 1,
             footers(rec + "select w_id, " + money("sum(amount)") + " from rec group by 1", 1)},
            {2, 2,
             footers(rec + "select w_id, nom, " + pieces("sum(net)") + ", " + money("sum(amount)") +
                         " from rec group by 1, 2",
                     2)}};
        // coalesce keeps the grand total at 0,00 for a period without records.
        return QList<Line>{{title("   Отчет по рабочим", choice)},
                           {"Вид продукции", "Операция", "Цвет", "Количество", "Сумма"}} +
               laidOut(lines, levels, 3) +
               QList<Line>{
                   Line{"Итого:"} +
                   rows(rec + "select " + money("coalesce(sum(amount), 0)") + " from rec").first()};
    }

    QList<Line> productReport(const Choice& choice)
    {
        // Boxes are rounded per line before footers add them up. Grouping by nom with massa merges
        // marks that share a name and weight, such as КР-100 and КР-100М.
        const QString line =
            records(choice) +
            ", line as (select nom, naimen, vid, color, sum(net) kolvo, "
            "round(massa * sum(net), 2) mass from rec group by 1, 2, 3, 4, massa) ";
        // Ordered only by nom, so lines within a product come in any order.
        const QList<QStringList> lines =
            rows(line + "select nom, " + kindText + ", vid, " + colourSuffix + ", " +
                 money("mass") + ", " + pieces("kolvo") + " from line order by nom");
        const QList<Level> levels{{0, 0,
                                   footers(line + "select nom, " + money("sum(mass)") + ", " +
                                               pieces("sum(kolvo)") + " from line group by 1",
                                           1)}};
        return QList<Line>{{title("   Отчет по продукции", choice)},
                           {"Вид продукции", "Операция", "Цвет", "Коробки", "Количество"}} +
               laidOut(lines, levels, 1) +
               QList<Line>{Line{"Итого:"} +
                           rows(line + "select " + money("coalesce(sum(mass), 0)") + ", " +
                                pieces("coalesce(sum(kolvo), 0)") + " from line")
                               .first()};
    }

    QList<Line> detailedWorkerReport(const Choice& choice)
    {
        const QString rec = records(choice);
        // Made and good pieces have their scale trimmed, while rejects print as their plain text.
        const QString sums = pieces("sum(qty)") + ", sum(rej)::text, " + pieces("sum(net)") + ", " +
                             money("sum(amount)");
        // Lines carry the mark and the raw colour number under a single worker level; naimen is
        // grouped on its own, apart from the printed kind text.
        const QList<QStringList> lines =
            rows(rec + "select w_id, name, marka, vid, color::text, " + kindText + ", " + sums +
                 " from rec group by w_id, name, marka, vid, naimen, color "
                 "order by name, w_id, marka, vid, naimen");
        const QList<Level> levels{
            {0, 1, footers(rec + "select w_id, " + sums + " from rec group by 1", 1)}};
        return QList<Line>{{title("   Детальный отчет по рабочим", choice)},
                           {"Марка", "Операция", "Цвет", "Вид продукции", "Кол-во", "Брак",
                            "Годные", "Сумма"}} +
               laidOut(lines, levels, 2) +
               QList<Line>{Line{"Итого:"} + rows(rec + "select " + pieces("coalesce(sum(qty), 0)") +
                                                 ", coalesce(sum(rej), 0)::text, " +
                                                 pieces("coalesce(sum(net), 0)") + ", " +
                                                 money("coalesce(sum(amount), 0)") + " from rec")
                                                .first()};
    }

    QList<Line> detailedProductReport(const Choice& choice)
    {
        const QString line =
            records(choice) +
            ", line as (select nom, marka, vid, naimen, color, sum(qty) qty, sum(rej) rej, "
            "sum(net) net, round(massa * sum(net), 2) mass, sum(amount) amount from rec "
            "group by 1, 2, 3, 4, 5, massa) ";
        const QString sums = pieces("sum(qty)") + ", sum(rej)::text, " + pieces("sum(net)") + ", " +
                             money("sum(mass)") + ", " + money("sum(amount)");
        const QList<QStringList> lines =
            rows(line + "select nom, marka, vid, color::text, " + kindText + ", " + pieces("qty") +
                 ", rej::text, " + pieces("net") + ", " + money("mass") + ", " + money("amount") +
                 " from line order by nom, marka, vid, naimen");
        const QList<Level> levels{
            {0, 0, footers(line + "select nom, " + sums + " from line group by 1", 1)}};
        // A sum over no rows is NULL, which comes back as an empty string, so the zero frame is
        // filled in by hand.
        QStringList grand = rows(line + "select " + sums + " from line").first();
        if (grand.first().isEmpty()) // no lines at all
            grand = {"0", "0", "0", "0,00", "0,00"};
        return QList<Line>{{title("   Детальный отчет по продукции", choice)},
                           {"Марка", "Операция", "Цвет", "Вид продукции", "Кол-во", "Брак",
                            "Годные", "Коробки", "Сумма"}} +
               laidOut(lines, levels, 1) + QList<Line>{Line{"Итого:"} + grand};
    }

    // The export's lines: name, operation, product kind, boxes and pieces in their shortest
    // form.
    QList<Line> productOutput(const Choice& choice)
    {
        // The colour joins the operation name as " (цвет: n)", or nothing when there is no colour.
        // trim_scale without a comma gives text such as "2.5", matching how exported() prints the
        // cells.
        return rows(records(choice) +
                    "select nom, vid || case when color <= 0 then '' when color = 1 then "
                    "' (грунт)' else ' (цвет: ' || color || ')' end, " +
                    kindText +
                    ", trim_scale(round(massa * sum(net), 2))::text, trim_scale(sum(net))::text "
                    "from rec group by nom, vid, naimen, color, massa");
    }

    // The sum of the per-record rounded bonuses, 0 when no record is chosen.
    db::Decimal bonuses(const Choice& choice)
    {
        return *db::Decimal::parse(
            rows(records(choice) + "select coalesce(sum(bonus), 0)::text from rec").first()[0]);
    }

    void choose(const Choice& choice)
    {
        ReportWindowTest::choose(choice.from, choice.to, choice.kind, choice.acceptedOnly);
    }

    QList<Line> print(QPushButton* button, PeriodReport& report)
    {
        // Presses the button and returns the lines of every page, without their page numbers.
        button->click();
        return pageLines(report.Prepared);
    }

    QList<Line> exported()
    {
        window->productExportButton->click();
        // Reads the newest workbook, the one this press opened.
        const xlsx_test::ReadWorkbook book(excel.opened.back());
        QList<Line> lines;
        // Row 1 is the heading; numbers use 'g' with 15 digits, matching trim_scale's text.
        for (int row = 2; row <= book.rowCount(); ++row)
            lines.append({book.cellText(row, 1), book.cellText(row, 2), book.cellText(row, 3),
                          QString::number(book.cellNumber(row, 4), 'g', 15),
                          QString::number(book.cellNumber(row, 5), 'g', 15)});
        return lines;
    }

    ExcelCapture excel;
};

TEST_F(ReportOracleTest, EveryLineAndTotalMatchesTheRecordsInExactDecimals)
{
    const QDate february(2024, 2, 1);
    const QDate leapDay(2024, 2, 29);
    const QList<std::pair<QDate, QDate>> periods{
        {february, leapDay},                       // a leap February
        {leapDay, leapDay},                        // one day
        {QDate(2023, 12, 1), QDate(2024, 3, 31)},  // everything
        {QDate(2024, 1, 15), QDate(2024, 2, 14)}}; // across a month's end
    // Each period is run under all three kinds, followed by two accepted-only choices that
    // kindTotals leaves out.
    QList<Choice> choices;
    for (const auto& [from, to] : periods)
        for (int kind = 0; kind < 3; ++kind)
            choices.append({from, to, kind});
    choices.append({february, leapDay, 0, true});
    choices.append({periods[2].first, periods[2].second, 2, true});

    // Kinds are appended 0, 1, 2 for each period, so totals[0] is all products and totals[1] and
    // totals[2] are the two kinds.
    std::map<QString, QList<db::Decimal>> kindTotals; // grand total of money by period and kind
    for (const Choice& choice : choices) {
        SCOPED_TRACE(qPrintable(choice.text()));
        const struct {
            QPushButton* button;
            PeriodReport* report;
            QList<Line> expected;
            qsizetype detailWidth;
            QList<qsizetype> footerWidths;
        } reports[] = {
            {window->workerReportButton, forms().Form16, workerReport(choice), 5, {2, 1}},
            {window->productReportButton, forms().Form17, productReport(choice), 5, {2}},
            {window->detailedWorkerReportButton,
             forms().Form20,
             detailedWorkerReport(choice),
             8,
             {4}},
            {window->detailedProductReportButton,
             forms().Form21,
             detailedProductReport(choice),
             9,
             {5}},
        };
        // All four reports and the export run under this one choice.
        choose(choice);
        db::Decimal printedBonuses;
        for (const auto& r : reports) {
            // Only the detailed worker report gets a callback. It sums s_prize over every row of
            // w_Report while the preview is shown, before the report closes its query.
            if (r.report == forms().Form20)
                host.onShow<QPrintPreviewDialog>([&](QPrintPreviewDialog&) {
                    db::Dataset& query = forms().Form20->w_Report;
                    for (int row = 0; row < query.recordCount(); ++row)
                        printedBonuses += *db::Decimal::fromVariant(
                            query.value(row, query.fieldIndex("s_prize")));
                });
            const QList<Line> printed = print(r.button, *r.report);
            // Runs of detail lines are sorted on both sides because their order within a group is
            // not fixed.
            EXPECT_EQ(withRunsSorted(printed, r.detailWidth),
                      withRunsSorted(r.expected, r.detailWidth))
                << qPrintable(r.expected[0][0]);
            // Also checks the printed totals against the printed lines themselves, apart from the
            // oracle.
            expectTotalsFoot(printed, r.detailWidth, r.footerWidths, r.expected[0][0]);
        }
        // Exact decimals: the per-record rounded bonuses must add up to the same sum.
        EXPECT_EQ(printedBonuses, bonuses(choice));

        QList<Line> written = exported();
        QList<Line> expected = productOutput(choice);
        // Export lines are compared in any order.
        std::sort(written.begin(), written.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(written, expected);

        // The worker report's prepared result is still held after the other reports ran. Its last
        // line without the page number is the grand total, whose last cell is the money.
        const Line grand = pageLines(forms().Form16->Prepared).last();
        // Accepted-only totals are left out, so each period holds exactly three totals, one per
        // kind.
        if (!choice.acceptedOnly)
            kindTotals[choice.from.toString() + choice.to.toString()].append(
                *db::Decimal::parse(grand.last()));
    }
    // "Готовая продукция" and "Заготовки" add up to "Все".
    for (const auto& [period, totals] : kindTotals)
        EXPECT_EQ(totals[1] + totals[2], totals[0]) << qPrintable(period);
    // No refusal or error came up in any of the runs.
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
