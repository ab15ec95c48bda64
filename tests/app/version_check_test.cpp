/*
 * Tests VersionCheck, which compares a build stamp, a date as yyyymmdd plus seconds since
 * midnight, with the d/t row of accounts_dep.ver. When the table holds an older stamp, the check
 * writes its own stamp; an equal stamp is left alone. A newer stamp in the table shows the too-old
 * box, asks for the end and starts the stop timer. Each run also copies the table's delim into the
 * data module's Delim. While a ui::InputHold exists, a check that would stop does nothing, and the
 * next run after the hold ends acts.
 */
#include "app/build_stamp.h"
#include "app/data_module.h"
#include "app/version_check.h"
#include "platform/ui/input_hold.h"
#include "scripted_host.h"
#include "test_database.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// The exact text expected when the table holds a newer build.
const QString tooOld = "Версия программы не соответсвует БД! Запустите программу через 5 мин.";

// One workstation: its own data module, build stamp and stop timer.
struct Workstation {
    // check is declared last, so dm, the two build fields and stopTimer are already constructed
    // when VersionCheck receives references to them.
    explicit Workstation(BuildStamp stamp) : check(dm, buildDate, buildTime, stopTimer)
    {
        dm.ADO_DB.open(TestDatabase::instance().connectionString());
        // A single shot of 5000 ms: the two-workstation test measures this wait.
        stopTimer.setInterval(5000);
        stopTimer.setSingleShot(true);
        // The stamp source is replaced so the check compares the given stamp and not the real
        // build's.
        check.setStampSource([stamp] { return stamp; });
    }
    TDataModule6 dm;
    int buildDate = 0;
    int buildTime = 0;
    QTimer stopTimer;
    VersionCheck check;
};

class VersionCheckTest : public testing::Test
{
protected:
    void SetUp() override { database.clear(); }

    void setTable(int d, int t)
    {
        // Updates the existing ver row. Once that row is deleted, this changes nothing.
        database.exec(QString("update accounts_dep.ver set d=%1, t=%2").arg(d).arg(t));
    }
    QString table() { return database.scalar("select d || '/' || t from accounts_dep.ver"); }

    TestDatabase& database = TestDatabase::instance();
    ScriptedHost host;
    const BuildStamp build{20221027, 44530};
};

TEST(BuildStamp, ComputedFromTheBuildsDateAndTime)
{
    // Traced: 12:22:10 gives 12*3600 + 22*60 + 10 = 44530 seconds, and the date becomes 20221027.
    const BuildStamp stamp = buildStampOf("2022-10-27", "12:22:10");
    EXPECT_EQ(stamp.date, 20221027);
    EXPECT_EQ(stamp.time, 44530);
    EXPECT_EQ(buildStampOf("2007-01-02", "00:00:09").date, 20070102);
    // The real build's stamp varies, so only a lower bound is checked.
    EXPECT_GT(programBuildStamp().date, 20260000);
}

TEST_F(VersionCheckTest, StampCases)
{
    // Dates are compared first: a day-older row loses even with a later time of day.
    const struct {
        int d;
        int t;
        QString tableAfter;
        bool stops;
    } cases[] = {
        {20221026, 80000, "20221027/44530", false}, // a day older, later time of day
        {20221027, 44530, "20221027/44530", false}, // equal: nothing written
        {20221027, 44531, "20221027/44531", true},  // one second newer
        {20221028, 0, "20221028/0", true},          // a later day at midnight
    };
    for (const auto& c : cases) {
        host.messages.clear();
        setTable(c.d, c.t);
        Workstation station(build);
        station.check.run();
        EXPECT_EQ(table(), c.tableAfter) << c.d << " " << c.t;
        // buildDate and buildTime are filled from the stamp in every case, whether or not the
        // check stops.
        EXPECT_EQ(station.buildDate, build.date);
        EXPECT_EQ(station.buildTime, build.time);
        EXPECT_EQ(station.stopTimer.isActive(), c.stops) << c.d << " " << c.t;
        EXPECT_EQ(host.messages.size(), c.stops ? 1u : 0u);
        if (c.stops) {
            EXPECT_EQ(host.messages[0].text, tooOld);
            EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
        }
    }
}

TEST_F(VersionCheckTest, EmptyTableGetsTheBuildStampAndTheDelimiterIsPickedUp)
{
    database.exec("delete from accounts_dep.ver");
    Workstation station(build);
    station.check.run();
    EXPECT_EQ(table(), "20221027/44530");
    // Writing into an empty table also picks up the default delimiter, a point.
    EXPECT_EQ(station.dm.Delim, ".");

    database.exec("update accounts_dep.ver set delim=','");
    // A second run reads the changed delimiter without a new workstation.
    station.check.run();
    EXPECT_EQ(station.dm.Delim, ",");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(VersionCheckTest, TwoWorkstationsTheOlderStopsWithinFiveSeconds)
{
    Workstation older({20221027, 44530});
    Workstation newer({20221027, 44600});
    older.check.run();
    EXPECT_TRUE(host.messages.empty());
    // The newer workstation overwrites the older stamp and shows nothing.
    newer.check.run();
    EXPECT_EQ(table(), "20221027/44600");
    EXPECT_TRUE(host.messages.empty());

    older.check.run();
    ASSERT_EQ(host.messages.size(), 1u);
    // The end is requested at once, together with the box.
    EXPECT_EQ(host.endRequests, 1);
    ASSERT_TRUE(older.stopTimer.isActive());
    // The stop timer ends the program even if nobody confirms the message.
    QSignalSpy fired(&older.stopTimer, &QTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    // Waits up to 7000 ms for the timeout. The lower bound of 4500 ms leaves slack below the 5000
    // ms interval.
    EXPECT_TRUE(fired.wait(7000));
    EXPECT_GE(clock.elapsed(), 4500);
    // The stopping workstation never writes its older stamp back.
    EXPECT_EQ(table(), "20221027/44600");
}

// While the import holds the user's input nobody could answer a message box: the check waits
// and the first one after the import tells the older build to stop.
TEST_F(VersionCheckTest, WaitsWhileTheImportHoldsTheUsersInput)
{
    setTable(20221028, 0);
    Workstation station(build);
    {
        // The hold lasts only for this block; leaving the block ends it.
        const ui::InputHold importRunning;
        station.check.run();
        EXPECT_TRUE(host.messages.empty());
        EXPECT_FALSE(station.stopTimer.isActive());
        EXPECT_EQ(host.endRequests, 0);
    }
    station.check.run();
    // Exactly one box appears once the hold is gone.
    EXPECT_EQ(host.texts(), std::vector<QString>{tooOld});
    EXPECT_TRUE(station.stopTimer.isActive());
}

} // namespace
