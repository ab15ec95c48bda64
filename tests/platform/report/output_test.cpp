#include "platform/report/layout.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/preview_dialog.h"
#include "report_helpers.h"

#include <QAction>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace report
{
namespace
{

using testing::band;

// A landscape list of 60 names in framed cells with dotted separators: three pages.
PreparedReport threePageReport()
{
    QList<QVariantList> rows;
    for (int index = 1; index <= 60; ++index)
        rows.append({"Сотрудник № " + QString::number(index), index * 1.5});
    const MemoryDataSource source({"fio", "summa"}, rows);

    ReportDefinition definition;
    definition.page.orientation = QPageLayout::Landscape;
    const Style cell = Style().framed(TopSide | BottomSide, 0.2, Qt::DotLine, Qt::gray);
    definition.groups = {
        Group{{},
              band(8, {label({0, 0, 277, 8}, "Фамилия И.О.", Style().bolded().filled("#F4F4F4"))}),
              {},
              true}};
    definition.detail =
        band(6, {field({0, 0, 80, 6}, "fio", cell),
                 field({80, 0, 30, 6}, "summa", cell.aligned(Qt::AlignRight), "#0.00")});
    definition.pageFooter = band(6, {pageNumber({237, 0, 40, 6}, Style().aligned(Qt::AlignRight))});
    return prepareReport(definition, source);
}

TEST(Output, PdfHasOnePagePerReportPage)
{
    const PreparedReport report = threePageReport();
    ASSERT_EQ(report.pages.size(), 3);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");

    ASSERT_TRUE(writePdf(report, path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")), 3);
    EXPECT_FALSE(writePdf(report, dir.filePath("missing/report.pdf")));
}

TEST(Output, PreviewFitsThePageWidthAndShowsEveryPage)
{
    const PreparedReport report = threePageReport();
    const auto dialog = createPreviewDialog(report, nullptr);
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);

    preview->updatePreview();

    EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(preview->orientation(), QPageLayout::Landscape);
    const auto actions = dialog->findChildren<QAction*>();
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(),
                            [](QAction* action) { return action->text() == savePdfActionText; }));
}

} // namespace
} // namespace report
