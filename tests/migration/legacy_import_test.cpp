/*
 * Drives the legacy import end to end. Each test writes legacy tables into the SQLite source
 * through LegacySource::fill, seeds rows in the test database, runs the import from the journal's
 * action and reads the targets back with SQL. runImport logs in and can run a callback on a
 * zero-interval timer while the import lets events through. Afterwards it expects the progress
 * label hidden. The tests cover which ids survive and where sequences go on, how values and texts
 * convert, what a failing table leaves behind, reading rows spread over the whole id range, the
 * progress text, and input held back until the end.
 */
#include "journal/journal_window.h"
#include "legacy_source.h"
#include "platform/db/sql_text.h"
#include "program_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <map>
#include <ostream>

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace
{

// Shares database, host messages and logIn with ProgramTest; the helpers below only add a way to
// start the import and a way to read ids back.
class ImportTest : public ProgramTest
{
protected:
    // Before the test database's first connection, so that the driver
    // manager finds the tests' data sources from the start.
    static void SetUpTestSuite() { LegacySource::instance(); }

    // Runs the import through the journal's hidden menu command.
    void runImport(const std::function<void(TForm1&)>& whileRunning = {})
    {
        logIn("1189", [&](TForm1& journal) {
            // Destroyed when the lambda ends, after trigger returns, so the callback never runs
            // once the import is over.
            QTimer watcher;
            if (whileRunning) {
                // A zero timer fires whenever the import lets events through.
                watcher.setInterval(0);
                QObject::connect(&watcher, &QTimer::timeout, [&] { whileRunning(journal); });
                watcher.start();
            }
            // The import finishes before trigger returns, which the label check below relies on.
            journal.importAction->trigger();
            // Checked after every run, the failing one included, so the label must be hidden again
            // however the import ended.
            EXPECT_TRUE(journal.importProgressLabel->isHidden());
        });
    }

    // Ids of the given accounts_dep table in ascending order joined by commas, so "-1,0" means
    // exactly those two rows remain.
    QString ids(const QString& table)
    {
        return database.scalar(
            QStringLiteral("select string_agg(id::text, ',' order by id) from accounts_dep.%1")
                .arg(table));
    }
};

// Targets that have a legacy table of the same name; smena and person are checked on their own in
// the tests below.
const QStringList legacyTargets{"h_tabel", "izdel", "nomenkl", "oper", "vid_oper", "workers"};

// With every legacy table empty, each target loses its positive ids, while ids 0 and -1 stay:
// seeded rows -1, 0 and 5 end as "-1,0".
TEST_F(ImportTest, EmptySourceEmptiesItsTargetButKeepsIdsZeroAndBelow)
{
    LegacySource::instance().fill();
    for (const QString& table : legacyTargets)
        database.exec(
            QStringLiteral("insert into accounts_dep.%1 (id) values (-1), (0), (5)").arg(table));
    runImport();
    EXPECT_TRUE(host.messages.empty());
    for (const QString& table : legacyTargets)
        EXPECT_EQ(ids(table), "-1,0") << qPrintable(table);
}

TEST_F(ImportTest, OldIdsSurviveAndTheNextRowsGetFreshOnes)
{
    // Legacy rows with ids chosen to leave gaps, so each kept id and each next id below can be
    // told apart from a simple count.
    LegacySource::instance().fill(R"(
        insert into H_TABEL (id, w_id, month, smena, year) values (7, 15, 3, 1, 2021), (42, 30, 3, 1, 2021);
        insert into IZDEL (ID, MARKA) values (3, 'A'), (9, 'B');
        insert into NOMENKL (Nom, marka) values ('A', 'A'), ('B', 'B');
        insert into OPER (ID, VID, NAIMEN, I_ID) values (12, 4, 0, 9);
        insert into VID_OPER (ID, VID) values (4, 'Сварка');
        insert into WORKERS (ID, FIO) values (15, 'Иванов'), (30, 'Петров');
    )");
    // NOMENKL carries no id, so its two imported rows take serial ids after these two program
    // rows, which is why keptIds expects "3,4".
    database.exec("insert into accounts_dep.nomenkl (marka) values ('old'), ('old')");
    // smena has no legacy table; its rows 100 and 205 must stay, and its sequence must go on after
    // 205.
    database.exec("insert into accounts_dep.smena (id, w_id, data, smena) values "
                  "(100, 15, date '2021-03-01', 1), (205, 30, date '2021-03-01', 1)");
    // A person added in the program before the import; only the next person id is checked, which
    // must clear the largest imported worker id, 30.
    database.exec("insert into accounts_dep.person (fio) values ('Сидоров')");
    runImport();
    ASSERT_TRUE(host.messages.empty());

    const std::map<QString, QString> keptIds{
        {"h_tabel", "7,42"},  {"izdel", "3,9"},     {"oper", "12"},    {"vid_oper", "4"},
        {"workers", "15,30"}, {"smena", "100,205"}, {"nomenkl", "3,4"}};
    for (const auto& [table, expected] : keptIds)
        EXPECT_EQ(ids(table), expected) << qPrintable(table);

    // Each key is a table with one column, for an insert of a single null that returns the new id.
    // The id shows where the sequence goes on, one past the largest id: h_tabel 42 gives 43, and
    // nomenkl 4 gives 5.
    const std::map<QString, QString> nextIds{
        {"h_tabel (w_id)", "43"},
        {"izdel (marka)", "10"},
        {"oper (vid)", "13"},
        {"vid_oper (vid)", "5"},
        {"workers (fio)", "31"},
        {"smena (w_id)", "206"},
        {"nomenkl (marka)", "5"},
        // A worker added in the program must not take an imported worker's number.
        {"person (fio)", "31"}};
    for (const auto& [tableAndColumn, expected] : nextIds)
        EXPECT_EQ(database.scalar(QStringLiteral("insert into accounts_dep.%1 values (null) "
                                                 "returning id")
                                      .arg(tableAndColumn)),
                  expected)
            << qPrintable(tableAndColumn);
}

// Integers, reals and texts must arrive as such. Nulls and absent day columns of H_TABEL must read
// 0, and columns the source does not map must take the target's defaults.
TEST_F(ImportTest, ValuesArriveAsNumbersRealsAndTextsAndUnmappedColumnsTakeDefaults)
{
    // WORKERS spelt in other cases than the import's names.
    LegacySource::instance().fill(R"(
        insert into H_TABEL (id, w_id, month, smena, year, d1, d2, d31) values (1, 15, 3, 2, 2021, 8, null, 11);
        insert into IZDEL (ID, MARKA, nom, massa) values (3, 'КР-100', 'Кронштейн «КР»', 1.25);
        insert into NOMENKL (Nom, marka) values ('Кронштейн', 'КР-100');
        insert into OPER (ID, VID, NAIMEN, CENA, I_ID) values (12, 4, 1, 2.75, 3);
        insert into VID_OPER (ID, VID) values (4, 'Покраска O''Neil');
        drop table WORKERS;
        create table WORKERS (iD integer primary key, fIO varchar(50), Addr varchar(100));
        insert into WORKERS values (15, 'Иванов И.И.', 'ул. Ленина, 1');
    )");
    // A shift row with every column set; after the import the last six columns read 0 while the
    // rest keep their values, as the smena entry of rows shows.
    database.exec("insert into accounts_dep.smena (id, w_id, i_id, o_id, cena, kol_vo, brak, "
                  "data, smena, color, time, vvod, ok, prize, id_doc, id_doc_item, id_gds_use, "
                  "id_cons_use, f_gds_qty_use) values (7, 15, 3, 12, 2.5, 10, 1, "
                  "date '2021-03-05', 2, 1017, 8, timestamp '2021-03-06 10:20:30', 'да', 7, 5, "
                  "6, 7, 8, 9.5)");
    runImport();
    ASSERT_TRUE(host.messages.empty());

    // concat_ws skips nulls, so each 0 here is a stored zero and not an empty value. For example,
    // h_tabel d2 was null in the source and d30 was never given, yet both read 0.
    const std::map<QString, QString> rows{
        {"h_tabel", "1,15,3,2,2021,8,0,0,11"},
        {"izdel", "3,КР-100,Кронштейн «КР»,1.25"},
        {"nomenkl", "КР-100,Кронштейн"},
        {"oper", "12,4,1,3,2.75,0"},
        {"vid_oper", "4,Покраска O'Neil"},
        {"workers", "15,Иванов И.И.,ул. Ленина, 1"},
        {"smena", "7,15,3,12,2.5,10,1,2021-03-05,2,1017,8,2021-03-06 10:20:30,да,0,0,0,0,0,0"}};
    // Column lists in the order of the expected strings; workers' address itself contains a comma,
    // which the expected text keeps.
    const std::map<QString, QString> columns{
        {"h_tabel", "id, w_id, month, smena, year, d1, d2, d30, d31"},
        {"izdel", "id, marka, nom, massa"},
        {"nomenkl", "marka, nom"},
        {"oper", "id, vid, naimen, i_id, cena, cena_new::float"},
        {"vid_oper", "id, vid"},
        {"workers", "id, fio, addr"},
        {"smena", "id, w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time, vvod, ok, "
                  "prize, id_doc, id_doc_item, id_gds_use, id_cons_use, f_gds_qty_use"}};
    for (const auto& [table, expected] : rows)
        EXPECT_EQ(database.scalar(QStringLiteral("select concat_ws(',', %1) from accounts_dep.%2")
                                      .arg(columns.at(table), table)),
                  expected)
            << qPrintable(table);
}

// Each text is written into VID_OPER quoted with db::quoteText and must come back character for
// character.
TEST_F(ImportTest, TextsArriveExactlyWhateverCharactersTheyHold)
{
    // Characters with a meaning inside array values, and texts that look like
    // a null or an empty array.
    const QStringList texts{"Сварка \"встык\", шов {1}",
                            "C:\\Цех\\",
                            "\\\"",
                            "NULL",
                            "",
                            "  отступы  ",
                            "{}",
                            "O'Neil, «Ёж»"};
    // Row 100 holds a real null, to tell it apart from the text "NULL" stored at id 4.
    QString sql = QStringLiteral("insert into VID_OPER (ID, VID) values (100, null);");
    // Rows are numbered 1 to 8 in the order of the list.
    for (int i = 0; i < texts.size(); ++i)
        sql += QStringLiteral("insert into VID_OPER (ID, VID) values (%1, %2);")
                   .arg(i + 1)
                   .arg(db::quoteText(texts[i]));
    LegacySource::instance().fill(sql);
    runImport();
    ASSERT_TRUE(host.messages.empty());

    // Brackets keep an empty text and surrounding spaces visible; a null row gives the bare word
    // null, because concatenating with null yields null.
    const auto shown = [&](int id) {
        return database.scalar(QStringLiteral("select coalesce('[' || vid || ']', 'null') from "
                                              "accounts_dep.vid_oper where id = %1")
                                   .arg(id));
    };
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(shown(i + 1), QStringLiteral("[%1]").arg(texts[i]));
    EXPECT_EQ(shown(100), "null");
}

// OPER's second row has NAIMEN 100000, beyond smallint, so the oper step fails. h_tabel and izdel,
// imported before it, hold their new rows 1 and 2. oper and the targets after it keep their seeded
// rows, so the import stops at the failure.
TEST_F(ImportTest, FailingRowLeavesItsTargetAsItWasAfterCompleteEarlierSteps)
{
    LegacySource::instance().fill(R"(
        insert into H_TABEL (id, w_id, month, smena, year) values (1, 15, 3, 1, 2021);
        insert into IZDEL (ID, MARKA) values (2, 'A');
        insert into OPER (ID, VID, NAIMEN, I_ID) values (3, 1, 0, 2), (4, 1, 100000, 2);
        insert into VID_OPER (ID, VID) values (5, 'Сварка');
        insert into WORKERS (ID, FIO) values (6, 'Иванов');
    )");
    // One seeded row per target, with an id the source lacks, so each target shows whether it was
    // replaced.
    for (const auto& [table, id] : std::map<QString, int>{{"h_tabel", 90},
                                                          {"izdel", 91},
                                                          {"oper", 50},
                                                          {"vid_oper", 60},
                                                          {"workers", 70},
                                                          {"smena", 80}})
        database.exec(
            QStringLiteral("insert into accounts_dep.%1 (id) values (%2)").arg(table).arg(id));
    runImport();

    // Exactly one message, shown under the error caption, carrying the server's complaint about
    // smallint.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "Ошибка");
    EXPECT_TRUE(host.messages[0].text.contains("smallint")) << qPrintable(host.messages[0].text);
    const std::map<QString, QString> expectedIds{{"h_tabel", "1"},  {"izdel", "2"},
                                                 {"oper", "50"},    {"vid_oper", "60"},
                                                 {"workers", "70"}, {"smena", "80"}};
    for (const auto& [table, expected] : expectedIds)
        EXPECT_EQ(ids(table), expected) << qPrintable(table);
}

TEST_F(ImportTest, EveryRowArrivesOnceHoweverTheIdsAreSpread)
{
    // Dense ids, a few far apart, dense again near the largest integer: the
    // source is read in many ranges of ids of changing width.
    const auto idOf = [](qint64 i) {
        // Ids 1 to 30000 stay as they are. 30001 to 30010 map to 1501050000 up to 1501500000,
        // 50000 apart. 30011 to 60000 map to 2147453658 up to 2147483647, the int32 maximum
        // itself. The same formula appears in the SQL below.
        return i <= 30000 ? i : i <= 30010 ? 1000000 + i * 50000 : 2147483647 - 60000 + i;
    };
    LegacySource::instance().fill(R"(
        with recursive n(i) as (select 1 union all select i + 1 from n where i < 60000)
        insert into H_TABEL (id, w_id, month, smena, year)
        select case when i <= 30000 then i when i <= 30010 then 1000000 + i * 50000
                    else 2147483647 - 60000 + i end, i, 1, 1, 2021 from n;
    )");
    runImport();
    ASSERT_TRUE(host.messages.empty()) << qPrintable(host.messages[0].text);

    // Summed in 64 bits, since the ids near the int32 maximum overflow a 32-bit sum.
    qint64 ids = 0;
    for (qint64 i = 1; i <= 60000; ++i)
        ids += idOf(i);
    // sum(w_id) is 1 + ... + 60000 = 1800030000; equal counts with and without distinct rule out
    // rows read twice.
    EXPECT_EQ(database.scalar("select count(*) || ' ' || count(distinct id) || ' ' || sum(id) "
                              "|| ' ' || sum(w_id) from accounts_dep.h_tabel"),
              QStringLiteral("60000 60000 %1 %2").arg(ids).arg(60000LL * 60001 / 2));
    // Each row with its own id.
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.h_tabel where id <> case when "
                              "w_id <= 30000 then w_id when w_id <= 30010 then 1000000 + "
                              "w_id * 50000 else 2147483647 - 60000 + w_id end"),
              "0");
}

TEST_F(ImportTest, LabelShowsEachTablesProgressWhileTheImportRuns)
{
    LegacySource::instance().fill(R"(
        with recursive n(i) as (select 1 union all select i + 1 from n where i < 2500)
        insert into H_TABEL (id, w_id, month, smena, year) select i, i, 1, 1, 2021 from n;
        insert into IZDEL (ID, MARKA) values (1, 'A');
        insert into WORKERS (ID, FIO) values (1, 'Иванов'), (2, 'Петров');
    )");
    // Three shift rows without ids; smena must be the last text, as "3 из 3".
    database.exec(
        "insert into accounts_dep.smena (w_id, data, smena) values "
        "(1, date '2021-03-01', 1), (1, date '2021-03-01', 1), (1, date '2021-03-01', 1)");

    QStringList texts;
    // The timer fires many times per text, so empty texts and repeats of the last one are skipped
    // and each shown text is kept once.
    runImport([&](TForm1& journal) {
        const QString text = journal.importProgressLabel->text();
        if (text.isEmpty() || (!texts.isEmpty() && texts.last() == text))
            return;
        EXPECT_FALSE(journal.importProgressLabel->isHidden()) << qPrintable(text);
        texts << text;
    });
    ASSERT_TRUE(host.messages.empty());

    // Every table's count rises by at most 1,000 rows a step up to its total.
    const QRegularExpression form(QStringLiteral("^(\\w+): (\\d+) из (\\d+) записей$"));
    QStringList tables;
    std::map<QString, int> shown;
    for (const QString& text : texts) {
        const QRegularExpressionMatch match = form.match(text);
        ASSERT_TRUE(match.hasMatch()) << qPrintable(text);
        const QString table = match.captured(1);
        const int count = match.captured(2).toInt();
        if (!tables.contains(table))
            tables << table;
        // Counts rise strictly within each table, so H_TABEL's 2500 rows need at least three texts
        // in steps of at most 1000.
        EXPECT_GT(count, shown[table]) << qPrintable(text);
        EXPECT_LE(count - shown[table], 1000) << qPrintable(text);
        shown[table] = count;
    }
    // Tables left empty in the source (NOMENKL, OPER, VID_OPER) show no text at all; a "0 из 0"
    // text would fail the rising check above.
    ASSERT_EQ(tables.join(' '), "H_TABEL IZDEL WORKERS smena");
    EXPECT_EQ(texts.filter("H_TABEL").last(), "H_TABEL: 2500 из 2500 записей");
    EXPECT_EQ(texts.filter("IZDEL").last(), "IZDEL: 1 из 1 записей");
    EXPECT_EQ(texts.last(), "smena: 3 из 3 записей");
}

} // namespace

namespace
{

// Key events posted while the import runs must not reach the shift buttons until it ends, then
// must be handled as usual.
TEST_F(ImportTest, KeysAndClicksWaitUntilTheImportEnds)
{
    LegacySource::instance().fill(R"(
        with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000)
        insert into H_TABEL (id, w_id, month, smena, year) select i, i, 1, 1, 2021 from n;
    )");
    bool posted = false;
    int checksWhileRunning = 0;
    logIn("1189", [&](TForm1& journal) {
        QTimer watcher;
        watcher.setInterval(0);
        // Waits until the label shows, so the keys are posted while the import runs and not before
        // it starts.
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (journal.importProgressLabel->isHidden())
                return;
            if (!posted) {
                // The user presses the space bar on the second shift's button.
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                    QCoreApplication::postEvent(journal.shift2Button,
                                                new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier));
                posted = true;
                return;
            }
            // Each later tick confirms the posted keys are still not handled while the import lets
            // other events through.
            EXPECT_FALSE(journal.shift2Button->isChecked());
            ++checksWhileRunning;
        });
        watcher.start();
        journal.importAction->trigger();
        watcher.stop();
        EXPECT_FALSE(journal.shift2Button->isChecked());

        // Once the import is over, the held press and release are delivered: a space on the radio
        // button checks it and switches the current shift to 2.
        QCoreApplication::processEvents();
        EXPECT_TRUE(journal.shift2Button->isChecked());
        EXPECT_EQ(journal.CurrentSmena, 2);
    });
    ASSERT_TRUE(host.messages.empty());
    EXPECT_TRUE(posted);
    // Proves the checks above really ran during the import and did not pass vacuously.
    EXPECT_GT(checksWhileRunning, 0);
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.h_tabel"), "3000");
}

} // namespace
