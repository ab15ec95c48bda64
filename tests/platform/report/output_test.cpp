/*
 * Tests how a prepared report leaves the program. writePdf writes it to a file. printedPages picks
 * and orders page indices from printer settings, and the preview dialog is built over a
 * ReportLayout that lays out pages as it goes. Shared helpers build a three-page landscape list of
 * sixty names. PDF checks count page objects in the raw file and extract page text with the
 * external pdftotext tool. The Preview fixture lays out only the first page before creating the
 * dialog, so the tests can watch the remaining pages arrive.
 */
#include "platform/report/layout.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/preview_dialog.h"
#include "platform/report/print_job.h"
#include "report_helpers.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace report
{
namespace
{

using testing::band;

// A landscape list of 60 names in framed cells with dotted separators: three pages.
ReportDefinition threePageDefinition()
{
    ReportDefinition definition;
    definition.page.orientation = QPageLayout::Landscape;
    // Cells get a dotted gray rule, 0.2 wide, on their top and bottom edges only.
    const Style cell = Style().framed(TopSide | BottomSide, 0.2, Qt::DotLine, Qt::gray);
    // A keyless group with a header and no footer: the column heading over the whole list.
    definition.groups = {
        Group{{},
              band(8, {label({0, 0, 277, 8}, "Фамилия И.О.", Style().bolded().filled("#F4F4F4"))}),
              {},
              true}};
    definition.detail =
        band(6, {field({0, 0, 80, 6}, "fio", cell),
                 field({80, 0, 30, 6}, "summa", cell.aligned(Qt::AlignRight), "#0.00")});
    definition.pageFooter = band(6, {pageNumber({237, 0, 40, 6}, Style().aligned(Qt::AlignRight))});
    return definition;
}

const MemoryDataSource& sixtyNames()
{
    // Built once in a function-local static and returned by reference, so every test and layout
    // reads the same sixty rows.
    static const MemoryDataSource source = [] {
        QList<QVariantList> rows;
        for (int index = 1; index <= 60; ++index)
            rows.append({"Сотрудник № " + QString::number(index), index * 1.5});
        return MemoryDataSource({"fio", "summa"}, rows);
    }();
    return source;
}

PreparedReport threePageReport()
{
    return prepareReport(threePageDefinition(), sixtyNames());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array, so the checks fail rather than throw.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pdfPageCount(const QString& path)
{
    // Latin-1 maps each byte to one character, so binary streams do not disturb the search. The
    // lookahead skips /Type /Pages tree nodes, so only page objects are counted.
    return QString::fromLatin1(readFile(path)).count(QRegularExpression("/Type\\s*/Page(?!s)"));
}

// The text of each page of a PDF file, as a PDF reader extracts it.
QStringList pdfPageTexts(const QString& path)
{
    QProcess reader;
    // -layout keeps the columns in place, and "-" sends the text to standard output.
    reader.start("pdftotext", {"-layout", path, "-"});
    // If the tool is missing or fails, the empty list makes the size assertion fail.
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        return {};
    // pdftotext separates pages with a form feed.
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
    pages.removeLast(); // the text ends with a page break
    return pages;
}

TEST(Output, PdfHasOnePagePerReportPage)
{
    const PreparedReport report = threePageReport();
    ASSERT_EQ(report.pages.size(), 3);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");

    ASSERT_TRUE(writePdf(report, path));

    EXPECT_TRUE(readFile(path).startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(path), 3);
    // Writing into a directory that does not exist returns false instead of throwing.
    EXPECT_FALSE(writePdf(report, dir.filePath("missing/report.pdf")));
}

TEST(Output, PrinterGetsThePagesAndCopiesOfThePrintDialog)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Because this printer does not make copies itself, printedPages must repeat the pages.
    ASSERT_FALSE(printer.supportsMultipleCopies()) << "a PDF printer leaves the copies to us";
    struct Case {
        const char* name;
        int from, to, copies;
        bool collate;
        QPrinter::PageOrder order;
        QList<int> pages;
    };
    // from and to are the 1-based numbers of the print dialog, while the results are 0-based
    // indices, and from 0 means all pages. A range past the end is cut at the last page, and one
    // entirely outside gives nothing. Collated copies repeat the whole run; uncollated ones repeat
    // each page in place.
    const QList<Case> cases = {
        {"every page", 0, 0, 1, true, QPrinter::FirstPageFirst, {0, 1, 2}},
        {"pages 2-3", 2, 3, 1, true, QPrinter::FirstPageFirst, {1, 2}},
        {"a range past the end", 2, 9, 1, true, QPrinter::FirstPageFirst, {1, 2}},
        {"a range outside the report", 5, 6, 1, true, QPrinter::FirstPageFirst, {}},
        {"collated copies", 2, 3, 2, true, QPrinter::FirstPageFirst, {1, 2, 1, 2}},
        {"copies not collated", 2, 3, 2, false, QPrinter::FirstPageFirst, {1, 1, 2, 2}},
        {"last page first", 0, 0, 1, true, QPrinter::LastPageFirst, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer.setPrintRange(c.from ? QPrinter::PageRange : QPrinter::AllPages);
        printer.setFromTo(c.from, c.to);
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        printer.setPageOrder(c.order);
        EXPECT_EQ(printedPages(printer, 3), c.pages);
    }
}

// The preview of a report whose first page only is laid out yet.
class Preview : public ::testing::Test
{
protected:
    // Shared with the dialog, which keeps laying out pages through it after creation.
    std::shared_ptr<ReportLayout> layout_ =
        std::make_shared<ReportLayout>(threePageDefinition(), sixtyNames());
    std::unique_ptr<QPrintPreviewDialog> dialog_;
    QPrintPreviewWidget* preview_ = nullptr;

    void SetUp() override
    {
        // Lays out just the first page, so the dialog starts with one page ready.
        ASSERT_TRUE(layout_->layOutPage());
        dialog_ = createPreviewDialog(layout_, nullptr);
        preview_ = dialog_->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview_, nullptr);
    }
};

TEST_F(Preview, OpensOnTheFirstPageAndTakesTheOthersInAsTheyAreLaidOut)
{
    preview_->updatePreview();
    EXPECT_EQ(preview_->pageCount(), 1);
    EXPECT_EQ(preview_->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_EQ(preview_->orientation(), QPageLayout::Landscape);

    // The rest is laid out once the preview shows, while the event loop waits for the user.
    dialog_->show();
    // qWaitFor runs the event loop until the layout reports it has finished, failing after its
    // timeout.
    ASSERT_TRUE(QTest::qWaitFor([this] { return layout_->finished(); }));
    EXPECT_EQ(preview_->pageCount(), 3);
    const auto actions = dialog_->findChildren<QAction*>();
    // The preview offers a save-as-PDF action, found among the dialog's actions by its text.
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(),
                            [](QAction* action) { return action->text() == savePdfActionText; }));
}

// The dialog is sized to at least 80% of the available screen, fits inside it, sits centred within
// two pixels, and requests the maximised state.
TEST_F(Preview, OpensAtMostOfTheScreenCentredAndAsksToBeMaximised)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = dialog_->geometry();
    EXPECT_GE(frame.width(), screen.width() * 8 / 10);
    EXPECT_GE(frame.height(), screen.height() * 8 / 10);
    EXPECT_TRUE(screen.contains(frame));
    EXPECT_LE((frame.center() - screen.center()).manhattanLength(), 2);
    EXPECT_TRUE(dialog_->windowState() & Qt::WindowMaximized);
}

TEST_F(Preview, PrintingPagesTwoToThreeGivesThosePagesOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);

    // What the preview's print action does once the print dialog is accepted.
    emit dialog_->paintRequested(&printer);

    EXPECT_EQ(pdfPageCount(path), 2);
    const QStringList pages = pdfPageTexts(path);
    ASSERT_EQ(pages.size(), 2);
    // Printing laid out the rest; each printed page shows its own first name.
    ASSERT_TRUE(layout_->finished());
    // Item 0 of each page is the repeated column heading, so item 1 is the page's first name.
    const auto firstName = [this](int page) { return layout_->report().pages[page].items[1].text; };
    // The trailing space keeps page 1's "Сотрудник № 1" from matching "Сотрудник № 10" and later
    // names on the printed pages.
    EXPECT_FALSE(pages.join("").contains(firstName(0) + " ")) << "page 1 is not printed";
    EXPECT_TRUE(pages[0].contains(firstName(1))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(firstName(2))) << pages[1].toStdString();
    // Printing leaves the printer set to the report's landscape orientation.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

} // namespace
} // namespace report
