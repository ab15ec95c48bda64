/*
 * Checks the journal window, TForm1, after a full-access login. Activation returns to today and
 * reloads all four shift queries. A typed date takes effect only on confirmation. The day-off box
 * is checked and highlighted for weekends. The shift buttons switch between queries that are
 * already open. The ok column is coloured by its mark. Exit and Escape end the program. A failing
 * periodic version check shows one error box at a time. The fixture adds one worker, product and
 * operation, which the added records share.
 */
#include "app/data_module.h"
#include "journal/journal_window.h"
#include "plant_fixture.h"
#include "program_fixture.h"

#include <QCalendarWidget>
#include <QTest>

namespace
{

class JournalTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        journal = forms().Form1;
        worker = plant::addWorker("Петров П.П.");
        product = plant::addProduct("КР-100");
        operation = plant::addOperation(product, plant::addKind("Сварка"), 0, {2});
    }

    int addRecord(const QDate& date, int shift, const QString& ok = "no")
    {
        // A record of this fixture's worker, product and operation. Its ok mark defaults to "no".
        return plant::addRecord({worker, product, operation, date, shift, 2, 10, 0, 8, 0, ok});
    }

    // The grid's text of a column in a row.
    QString cell(int row, const QString& title)
    {
        // The column is found by its header text. "?" is returned when no header matches, so a
        // renamed column fails the comparison visibly.
        const auto* model = journal->recordsGrid->datasetModel();
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == title)
                return model->index(row, c).data().toString();
        return "?";
    }

    TForm1* journal = nullptr;
    int worker = 0;
    int product = 0;
    int operation = 0;
};

TEST_F(JournalTest, ActivationGoesBackToTodayAndReloadsTheFourShifts)
{
    const QDate today = QDate::currentDate();
    addRecord(today, 1);
    addRecord(today, 4);
    addRecord(today.addDays(-3), 1);
    logIn("1189", [&](TForm1& j) {
        EXPECT_EQ(j.datePicker->date(), today);
        // The grid shows only shift 1, where CurrentSmena starts. The shift 4 row sits in Smena4,
        // and the older record is not on the day shown.
        EXPECT_EQ(j.recordsGrid->model()->rowCount(), 1);
        EXPECT_EQ(forms().DataModule6->Smena4.recordCount(), 1);

        j.datePicker->setDate(today.addDays(-3));
        // setDate alone does not reload. The confirmation signal is what reloads the day.
        emit j.datePicker->dateConfirmed();
        EXPECT_EQ(j.recordsGrid->model()->rowCount(), 1);
        EXPECT_EQ(forms().DataModule6->Smena4.recordCount(), 0);

        // Coming back from another window: today again, re-read.
        addRecord(today, 1);
        // Activation resets the date to today and re-reads, so the record added meanwhile makes
        // two rows.
        j.FormActivate();
        EXPECT_EQ(j.datePicker->date(), today);
        EXPECT_EQ(j.recordsGrid->model()->rowCount(), 2);
    });
}

TEST_F(JournalTest, TypingADateAloneChangesNothingEnterReloads)
{
    const QDate today = QDate::currentDate();
    addRecord(today.addDays(-1), 1);
    logIn("1189", [&](TForm1& j) {
        j.datePicker->setDate(today.addDays(-1));
        // The picker holds the earlier date, but the grid still shows today, which has no records.
        EXPECT_EQ(j.recordsGrid->model()->rowCount(), 0);
        // Return in the picker confirms the date and reloads it.
        QTest::keyClick(j.datePicker, Qt::Key_Return);
        EXPECT_EQ(j.recordsGrid->model()->rowCount(), 1);
    });
}

TEST_F(JournalTest, DayOffFollowsTheRulesOfLoadingAndOfDateChanges)
{
    logIn("1189", [&](TForm1& j) {
        const QDate saturday(2024, 3, 9), sunday(2024, 3, 10), monday(2024, 3, 11);
        const auto pick = [&](const QDate& d) {
            j.datePicker->setDate(d);
            emit j.datePicker->dateConfirmed();
        };
        pick(saturday);
        EXPECT_TRUE(j.dayOffBox->isChecked());
        EXPECT_TRUE(j.dayOffBox->font().bold());
        // A checked box is bold on a red background. A weekday clears both.
        EXPECT_EQ(j.dayOffBox->styleSheet(), "background-color: #ff0000");
        pick(monday);
        EXPECT_FALSE(j.dayOffBox->isChecked());
        EXPECT_FALSE(j.dayOffBox->font().bold());
        EXPECT_EQ(j.dayOffBox->styleSheet(), "");

        // Loading the day only ever checks the box: a Sunday's check survives a return.
        pick(sunday);
        j.FormActivate();
        EXPECT_TRUE(j.dayOffBox->isChecked());
        // A hand-made holiday on a weekday survives too.
        pick(monday);
        // Checked by hand on a weekday, as a holiday would be.
        j.dayOffBox->setChecked(true);
        j.FormActivate();
        EXPECT_TRUE(j.dayOffBox->isChecked());
    });
}

TEST_F(JournalTest, SwitchingShiftsShowsAnotherOpenQueryWithoutReading)
{
    const QDate today = QDate::currentDate();
    addRecord(today, 1);
    addRecord(today, 4);
    addRecord(today, 4);
    logIn("1189", [&](TForm1& j) {
        EXPECT_EQ(j.CurrentSmena, 1);
        EXPECT_TRUE(j.shift1Button->font().bold());
        // Rows added now stay unseen: switching re-reads nothing.
        addRecord(today, 4);
        j.shift4Button->click();
        EXPECT_EQ(j.CurrentSmena, 4);
        // Switching shows the two shift 4 rows present at login. The row added after login stays
        // unseen.
        EXPECT_EQ(j.recordsGrid->model()->rowCount(), 2);
        EXPECT_TRUE(j.shift4Button->font().bold());
        // The selected shift button turns bold and green, and the one left is reset to plain.
        EXPECT_EQ(j.shift4Button->styleSheet(), "background-color: #008000");
        EXPECT_EQ(j.shift1Button->styleSheet(), "");
        EXPECT_FALSE(j.shift1Button->font().bold());
        j.refreshButton->click();
        // Refresh re-reads only the current shift, so the third row now appears and the shift
        // stays 4.
        EXPECT_EQ(j.recordsGrid->model()->rowCount(), 3);
        EXPECT_EQ(j.CurrentSmena, 4);
    });
}

TEST_F(JournalTest, TheOkCellIsGreenForAcceptedMarksAndRedOtherwise)
{
    const QDate today = QDate::currentDate();
    const struct {
        QString mark;
        QColor colour;
    } cases[] = {{"ok", QColor(0, 128, 0)},
                 {"да", QColor(0, 128, 0)},
                 {"no", QColor(255, 0, 0)},
                 {"OK", QColor(255, 0, 0)}};
    // Each record gets its own worker, named after its mark, so rows can be matched to cases
    // whatever their order.
    for (const auto& c : cases)
        plant::addRecord(
            {plant::addWorker(c.mark), product, operation, today, 1, 2, 1, 0, 1, 0, c.mark});
    logIn("1189", [&](TForm1& j) {
        auto* model = j.recordsGrid->datasetModel();
        ASSERT_EQ(model->rowCount(), 4);
        for (int row = 0; row < 4; ++row) {
            // Column 10 is the ok column, taken by its fixed index.
            const QModelIndex ok = model->index(row, 10);
            const QString mark = ok.data().toString();
            const auto* expected = std::find_if(std::begin(cases), std::end(cases),
                                                [&](auto& c) { return c.mark == mark; });
            ASSERT_NE(expected, std::end(cases)) << qPrintable(mark);
            // Only the exact marks "ok" and "да" are green. "OK" is red, so the match is
            // case-sensitive.
            EXPECT_EQ(ok.data(Qt::ForegroundRole).value<QBrush>().color(), expected->colour);
            EXPECT_TRUE(ok.data(Qt::FontRole).value<QFont>().bold());
            // Bold is set on the ok column only: column 0 has no font role at all.
            EXPECT_FALSE(model->index(row, 0).data(Qt::FontRole).isValid());
        }
        // The total is shown with two decimals and a comma.
        EXPECT_EQ(cell(0, "Итого (р.)"), "2,00");
        // Column 9 is in the model but hidden in the grid.
        EXPECT_TRUE(j.recordsGrid->isColumnHidden(9));
    });
}

TEST_F(JournalTest, ExitAndEscapeCloseTheJournalAndEndTheProgram)
{
    logIn("1189", [&](TForm1& j) { j.exitButton->click(); });
    EXPECT_EQ(host.endRequests, 1);
    restart();
    logIn("1189", [&](TForm1& j) {
        QTest::keyClick(&j, Qt::Key_Escape);
        EXPECT_FALSE(j.isVisible());
    });
    EXPECT_EQ(host.endRequests, 2);
}

// With the server gone the periodic version check shows one error box at a time;
// once the server is back the checks go on without a word.
TEST_F(JournalTest, AFailingVersionCheckShowsOneErrorBoxAtATime)
{
    logIn("1189", [&](TForm1& j) {
        // Ends every other session on this database, the program's included, and keeps only the
        // test's own connection.
        database.exec("select pg_terminate_backend(pid) from pg_stat_activity where datname = "
                      "current_database() and pid <> pg_backend_pid()");
        int checksDueMeanwhile = 0;
        // whileMessageOpen runs while a box is open. Calling the check from there acts as a timer
        // tick arriving under the box, and it must not add a second box.
        host.whileMessageOpen = [&](const ScriptedHost::Message&) {
            ++checksDueMeanwhile;
            j.checkVersionPeriodically();
        };
        j.checkVersionPeriodically();
        host.whileMessageOpen = nullptr;
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(checksDueMeanwhile, 1);
        EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
        EXPECT_TRUE(host.messages[0].text.startsWith("Связь с сервером базы данных потеряна"))
            << qPrintable(host.messages[0].text);

        host.messages.clear();
        // With the test's server still running, the next check reconnects and passes without a
        // message.
        j.checkVersionPeriodically();
        EXPECT_TRUE(host.messages.empty());
    });
}

} // namespace
