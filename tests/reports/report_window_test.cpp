/*
 * Checks that previousMonth returns the whole month before a given day, and how the report window
 * opens for each role. Each role case restarts the program and logs in with that role's code. It
 * then opens the window from the journal's summary-reports action and checks the window's title,
 * dates, enabled buttons, product kind, the kind passed to the detailed product report, and that
 * Esc closes the window.
 */
#include "journal/journal_window.h"
#include "report_window_fixture.h"
#include "reports/detailed_product_report.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

TEST(PreviousMonth, RunsFromTheFirstToTheLastDayOfTheMonthBefore)
{
    struct Case {
        QDate today, from, to;
    };
    // The cases cover a year rollover (January to December 2023), leap and common Februaries, the
    // first and last day of a month, and December going back to November.
    const Case cases[] = {
        {{2024, 1, 15}, {2023, 12, 1}, {2023, 12, 31}},
        {{2024, 3, 31}, {2024, 2, 1}, {2024, 2, 29}},
        {{2024, 3, 1}, {2024, 2, 1}, {2024, 2, 29}},
        {{2023, 3, 10}, {2023, 2, 1}, {2023, 2, 28}},
        {{2026, 12, 1}, {2026, 11, 1}, {2026, 11, 30}},
    };
    for (const Case& c : cases) {
        const ReportPeriod period = previousMonth(c.today);
        EXPECT_EQ(period.from, c.from) << qPrintable(c.today.toString());
        EXPECT_EQ(period.to, c.to) << qPrintable(c.today.toString());
    }
}

// What the report window lets each role use.
struct RoleCase {
    QString code;
    bool byWorker, byProduct, detailedByWorker, detailedByProduct, excel, kindGroup;
    int kind;
};

TEST_F(ReportWindowTest, EachRoleOpensTheWindowOnThePreviousMonthWithItsSwitches)
{
    const RoleCase cases[] = {
        {"pekryl", true, true, true, true, true, true, 0},
        {"fobelin", false, false, false, true, false, true, 0},
        {"vurto", false, false, false, true, false, false, 1},
        {"1189", true, true, true, true, true, true, 0},
    };
    // The expected period is worked out once from today's date and is shared by every role.
    const ReportPeriod expected = previousMonth(QDate::currentDate());
    for (const RoleCase& c : cases) {
        // Restarting gives each role a fresh program and login window, so one role's session
        // cannot affect the next.
        restart();
        bool shown = false;
        // The checks run inside the show callback, and `shown` proves the window actually
        // appeared.
        host.onShow<TForm18>([&](TForm18& w) {
            shown = true;
            EXPECT_EQ(w.windowTitle(), "Отчеты");
            EXPECT_EQ(w.fromDatePicker->date(), expected.from);
            EXPECT_EQ(w.toDatePicker->date(), expected.to);
            EXPECT_EQ(w.workerReportButton->isEnabled(), c.byWorker) << qPrintable(c.code);
            EXPECT_EQ(w.productReportButton->isEnabled(), c.byProduct) << qPrintable(c.code);
            EXPECT_EQ(w.detailedWorkerReportButton->isEnabled(), c.detailedByWorker)
                << qPrintable(c.code);
            EXPECT_EQ(w.detailedProductReportButton->isEnabled(), c.detailedByProduct)
                << qPrintable(c.code);
            EXPECT_EQ(w.productExportButton->isEnabled(), c.excel) << qPrintable(c.code);
            EXPECT_EQ(w.RadioGroup1->isEnabled(), c.kindGroup) << qPrintable(c.code);
            EXPECT_EQ(w.RadioGroup1->itemIndex(), c.kind) << qPrintable(c.code);
            EXPECT_TRUE(w.exitButton->isEnabled());
            EXPECT_FALSE(w.acceptedOnlyBox->isChecked()) << qPrintable(c.code);
            // The detailed product report, open to every role, prints the kind chosen.
            w.detailedProductReportButton->click();
            // Form21 is the detailed product report window, and its "kind" parameter must match
            // the radio index, for example 1 for "vurto".
            EXPECT_EQ(forms().Form21->i_Report.param("kind").toInt(), c.kind) << qPrintable(c.code);
            QTest::keyClick(&w, Qt::Key_Escape);
            EXPECT_FALSE(w.isVisible()) << "Esc closes the window";
        });
        logIn(c.code, [](TForm1& journal) { journal.summaryReportsAction->trigger(); });
        EXPECT_TRUE(shown) << qPrintable(c.code);
        // An empty message list means no error or warning box came up for this role.
        EXPECT_TRUE(host.messages.empty()) << qPrintable(c.code);
    }
}

} // namespace
