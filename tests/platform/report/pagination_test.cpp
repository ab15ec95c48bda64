/*
 * Tests where the layout places bands on A4 pages. A band is never split, a band that does not fit
 * starts a new page, and the group header repeats with its child band. The page footer sits at a
 * fixed top and shows the page number and count. Laying out page by page with ReportLayout must
 * give the same pages as prepareReport. The fixture has a 20 mm title, a 10 mm header with a 1 mm
 * spacer, 12 mm detail bands, an 8 mm group footer, a 30 mm summary and a 10 mm page footer.
 */
#include "platform/report/layout.h"
#include "report_helpers.h"

#include <gtest/gtest.h>

namespace report
{
namespace
{

using testing::band;
using testing::texts;

// 297 - 10 - 10 = 277 mm, the top edge of the page footer on every page.
constexpr double pageFooterTop = 297 - 10 - 10; // A4 height, bottom margin, footer height

// Two workers of 25 rows each over several A4 pages. Each detail band has two items, 8 mm
// apart, so a band split across pages would show as its items landing on different pages.
class Pagination : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QList<QVariantList> rows;
        for (int index = 0; index < 50; ++index)
            rows.append({index < 25 ? "Иванов" : "Петров", "r" + QString::number(index)});
        source_ = std::make_unique<MemoryDataSource>(QStringList{"fio", "id"}, rows);

        definition_.title = band(20, {label({0, 0, 190, 20}, "Заголовок")});
        // The third band argument is a child band, placed right under the header wherever the
        // header goes.
        Group worker{
            fieldValue("fio"),
            band(10, {field({0, 0, 190, 10}, "fio")}, {band(1, {label({0, 0, 190, 1}, "spacer")})}),
            band(8, {total({0, 0, 190, 8}, [](const Row&) { return 1; })})};
        worker.repeatHeaderOnEveryPage = true;
        definition_.groups = {worker};
        // The second item starts 8 mm down, so a band split across pages would put r and v texts
        // on different pages.
        definition_.detail = band(
            12, {field({0, 0, 50, 4}, "id"),
                 computed({0, 8, 50, 4}, [](const Row& row) { return "v" + row.text("id"); })});
        definition_.summary = band(30, {label({0, 0, 190, 30}, "Итог")});
        definition_.pageFooter = band(10, {pageNumber({150, 0, 40, 10}, {}, "Стр. %1 из %2")});
    }

    std::unique_ptr<MemoryDataSource> source_;
    ReportDefinition definition_;
};

TEST_F(Pagination, BandsStayWholeAndGroupHeadersRepeat)
{
    const PreparedReport report = prepareReport(definition_, *source_);
    const int pageCount = int(report.pages.size());
    ASSERT_GE(pageCount, 3);

    QMap<QString, int> pageOfText;
    for (int number = 1; number <= pageCount; ++number) {
        const QList<PlacedItem>& items = report.pages[number - 1].items;

        ASSERT_FALSE(items.isEmpty());
        // The page footer is the last item placed on each page.
        const PlacedItem& footer = items.last();
        EXPECT_EQ(footer.text, QString("Стр. %1 из %2").arg(number).arg(pageCount));
        EXPECT_DOUBLE_EQ(footer.rectMm.top(), pageFooterTop);

        QString currentWorker;
        QStringList workersOnPage;
        // Stops before the last item, which is the page footer checked above.
        for (int index = 0; index < items.size() - 1; ++index) {
            const PlacedItem& item = items[index];
            EXPECT_GE(item.rectMm.top(), 10) << item.text.toStdString();
            EXPECT_LE(item.rectMm.bottom(), pageFooterTop) << item.text.toStdString();
            pageOfText[item.text] = number;
            // A worker header resets the current worker; each following row must belong to it.
            if (item.text == "Иванов" || item.text == "Петров") {
                currentWorker = item.text;
                workersOnPage.append(item.text);
                // The header's child band follows it directly.
                EXPECT_EQ(items[index + 1].text, "spacer");
                EXPECT_DOUBLE_EQ(items[index + 1].rectMm.top(), item.rectMm.bottom());
            }
            if (item.text.startsWith('r')) {
                const QString expectedWorker = item.text.mid(1).toInt() < 25 ? "Иванов" : "Петров";
                EXPECT_EQ(currentWorker, expectedWorker)
                    << item.text.toStdString() << " on page " << number;
            }
        }
        // removeDuplicates returns how many entries it removed, so zero means each header appears
        // at most once per page.
        EXPECT_EQ(workersOnPage.removeDuplicates(), 0) << "page " << number;
    }

    for (int row = 0; row < 50; ++row) {
        const QString id = "r" + QString::number(row);
        ASSERT_TRUE(pageOfText.contains(id)) << id.toStdString();
        // The id and its v text landing on the same page shows the band was not split.
        EXPECT_EQ(pageOfText["v" + id], pageOfText[id]) << id.toStdString();
    }
    EXPECT_EQ(pageOfText["Заголовок"], 1);
    EXPECT_EQ(pageOfText["Итог"], pageCount);
}

TEST_F(Pagination, BandThatDoesNotFitStartsANewPage)
{
    // Title 20 + header 10 + spacer 1 leave 236 mm above the footer on the first page: 19 rows
    // of 12 mm fit and the 20th goes to the next page, under the repeated header.
    const PreparedReport report = prepareReport(definition_, *source_);
    const QList<PlacedItem>& first = report.pages[0].items;
    const QList<PlacedItem>& second = report.pages[1].items;

    // The page ends with r18's two items and then the footer, so r18 is third from the end. Rows
    // r0 to r18 are 19 rows.
    EXPECT_EQ(first[first.size() - 3].text, "r18");
    // 10 + 20 + 11 + 19 × 12 = 269 mm, within 277; a twentieth row would end at 281.
    EXPECT_DOUBLE_EQ(first[first.size() - 2].rectMm.bottom(), 10 + 20 + 11 + 19 * 12);
    ASSERT_GE(second.size(), 3);
    EXPECT_EQ(second[0].text, "Иванов");
    EXPECT_DOUBLE_EQ(second[0].rectMm.top(), 10);
    EXPECT_EQ(second[2].text, "r19");
    // The second page starts at the 10 mm margin with the header and spacer, so r19 begins at 10 +
    // 11 = 21.
    EXPECT_DOUBLE_EQ(second[2].rectMm.top(), 10 + 11);
}

// Counts the rows the layout has read.
class CountingSource : public MemoryDataSource
{
public:
    using MemoryDataSource::MemoryDataSource;

    // Records the highest row index read, which shows how far ahead the layout looks.
    QVariant value(int row, const QString& field) const override
    {
        highestRow = std::max(highestRow, row);
        return MemoryDataSource::value(row, field);
    }

    // mutable because value() is const.
    mutable int highestRow = -1;
};

TEST_F(Pagination, PagesComeOneByOneAndMatchTheWholeLayout)
{
    // With %2 every page needs the total count, so the first layOutPage has to lay out the whole
    // report.
    for (const QString pattern : {"Стр. %1", "Стр. %1 из %2"}) {
        SCOPED_TRACE(pattern.toStdString());
        definition_.pageFooter->items[0].text = pattern;
        const PreparedReport whole = prepareReport(definition_, *source_);
        QList<QVariantList> rows;
        for (int index = 0; index < source_->rowCount(); ++index)
            rows.append({source_->value(index, "fio"), source_->value(index, "id")});
        // A copy of the fixture's rows in a source that records how far the layout reads.
        const CountingSource counted({"fio", "id"}, rows);

        ReportLayout layout(definition_, counted);
        ASSERT_TRUE(layout.layOutPage());
        if (pattern.contains("%2")) {
            // A page shows the count only once the last page is laid out.
            EXPECT_TRUE(layout.finished());
        } else {
            EXPECT_EQ(layout.report().pages.size(), 1);
            // Opening Иванов's group reads up to Петров's first row, and no further.
            EXPECT_EQ(counted.highestRow, 25);
            EXPECT_FALSE(layout.finished());
        }
        // finish lays out whatever remains, after which layOutPage has nothing left and returns
        // false.
        layout.finish();
        EXPECT_FALSE(layout.layOutPage());

        // The incremental result must match the whole layout page by page, text by text and
        // rectangle by rectangle.
        ASSERT_EQ(layout.report().pages.size(), whole.pages.size());
        for (int page = 0; page < whole.pages.size(); ++page) {
            const QList<PlacedItem>& expected = whole.pages[page].items;
            const QList<PlacedItem>& actual = layout.report().pages[page].items;
            ASSERT_EQ(texts(layout.report().pages[page]), texts(whole.pages[page]));
            for (int item = 0; item < expected.size(); ++item)
                EXPECT_EQ(actual[item].rectMm, expected[item].rectMm);
        }
    }
}

} // namespace
} // namespace report
