#include "platform/report/layout.h"
#include "report_helpers.h"

#include <gtest/gtest.h>

namespace report
{
namespace
{

using testing::band;
using testing::texts;

// Workers with their lines on A4 pages: 267 mm between the top margin and the 10 mm page
// footer. Group header and footer are 10 mm, each line 10 mm.
class KeepTogether : public ::testing::Test
{
protected:
    // The first worker has `first` lines, the second one line.
    void layOut(int first)
    {
        QList<QVariantList> rows;
        for (int index = 0; index < first; ++index)
            rows.append(QVariantList{"Иванов", "Иванов " + QString::number(index + 1)});
        rows.append(QVariantList{"Петров", "Петров 1"});
        report_ = prepareReport(definition_, MemoryDataSource({"fio", "line"}, rows));
    }

    // The number of the page (1-based) holding the text; 0 when it is nowhere.
    int pageOf(const QString& text) const
    {
        for (int page = 0; page < report_.pages.size(); ++page)
            if (texts(report_.pages[page]).contains(text))
                return page + 1;
        return 0;
    }

    const PlacedItem& itemOf(const QString& text) const
    {
        for (const Page& page : report_.pages)
            for (const PlacedItem& item : page.items)
                if (item.text == text)
                    return item;
        throw std::out_of_range(text.toStdString());
    }

    Group worker_{fieldValue("fio"), band(10, {field({0, 0, 190, 10}, "fio")}),
                  band(10, {computed({0, 0, 190, 10},
                                     [](const Row& row) { return "Итого " + row.text("fio"); })})};
    ReportDefinition definition_{{},
                                 {},
                                 {},
                                 {worker_},
                                 band(10, {field({0, 0, 190, 10}, "line")}),
                                 {},
                                 band(10, {pageNumber({150, 0, 40, 10})})};
    PreparedReport report_;
};

TEST_F(KeepTogether, HeaderAtThePageFootMovesToTheNextPageWithItsFirstLine)
{
    // 10 + 23 lines + 10 + Петров's header: 260 mm, his line would end at 270.
    layOut(23);

    ASSERT_EQ(report_.pages.size(), 2);
    EXPECT_EQ(pageOf("Итого Иванов"), 1);
    EXPECT_EQ(pageOf("Петров"), 2);
    EXPECT_DOUBLE_EQ(itemOf("Петров").rectMm.top(), 10);
    EXPECT_EQ(pageOf("Петров 1"), 2);
    EXPECT_DOUBLE_EQ(itemOf("Петров 1").rectMm.top(), 20);
}

TEST_F(KeepTogether, FooterTakesTheGroupsLastLineAlongToTheNextPage)
{
    // 10 + 25 lines end at 270 mm, the footer would end at 280: past the page footer at 277.
    layOut(25);

    EXPECT_EQ(pageOf("Иванов 24"), 1);
    EXPECT_EQ(pageOf("Иванов 25"), 2);
    EXPECT_DOUBLE_EQ(itemOf("Иванов 25").rectMm.top(), 10);
    EXPECT_EQ(pageOf("Итого Иванов"), 2);

    // With the header repeated, the moved line is still under its worker's name.
    definition_.groups[0].repeatHeaderOnEveryPage = true;
    layOut(25);
    ASSERT_EQ(report_.pages.size(), 2);
    EXPECT_EQ(texts(report_.pages[1]).mid(0, 3),
              QStringList({"Иванов", "Иванов 25", "Итого Иванов"}));
}

TEST_F(KeepTogether, BandsTallerThanAPageArePlacedOnceEach)
{
    // Neither the header with its first line nor the last line with the footer fits on any
    // page: the bands go one by one, each starting a page of its own.
    definition_.groups[0].header->heightMm = 300;
    definition_.groups[0].footer->heightMm = 280;
    layOut(2);

    EXPECT_EQ(texts(report_), (QList<QStringList>{{"Иванов", "1"},
                                                  {"Иванов 1", "Иванов 2", "2"},
                                                  {"Итого Иванов", "3"},
                                                  {"Петров", "4"},
                                                  {"Петров 1", "5"},
                                                  {"Итого Петров", "6"}}));
}

} // namespace
} // namespace report
