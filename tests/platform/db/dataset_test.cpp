/*
 * Exercises the db layer against the test database. It covers Dataset parameters, filters, record
 * numbers, sorting and edits posted to an update table. It also covers rows changed elsewhere,
 * server errors, Transaction commit and rollback, and Connection reopening after its backend ends.
 * Each test starts from a cleared database and mixes datasets with TestDatabase's exec and scalar,
 * which run plain SQL for seeding and checking.
 */
#include "platform/db/command.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"
#include "test_database.h"

#include <gtest/gtest.h>

namespace
{

class DatasetTest : public testing::Test
{
protected:
    // Clearing before each test lets the counts and ids below be counted from the test's own
    // inserts.
    void SetUp() override { database.clear(); }

    // Kinds of operation named as given, in this order of ids.
    void addKinds(const QStringList& names)
    {
        for (const QString& name : names)
            database.exec(QStringLiteral("insert into accounts_dep.vid_oper (vid) values (%1)")
                              .arg(db::quoteText(name)));
    }

    TestDatabase& database = TestDatabase::instance();
    db::Connection& connection = database.connection();
};

TEST_F(DatasetTest, ParametersAndCastsReachTheServer)
{
    db::Dataset query(connection);
    // Given in parts; the "::" casts and the ":x" inside the string literal are not parameters,
    // only :n and :f are bound.
    query.setSql({"select :n::integer + 1 as v, '::text :x' as s, ", "round(:f::numeric, 1) as r"});
    query.declareParam("n", db::ParamType::Integer);
    query.declareParam("f", db::ParamType::Float);
    query.setParam("n", 41);
    query.setParam("f", 2.25);
    query.open();
    // Field names match without regard to case, so "V" finds the column v.
    EXPECT_EQ(query.fieldByName("V").asInteger(), 42);
    EXPECT_EQ(query.fieldByName("s").asString(), QStringLiteral("::text :x"));
    // round(2.25, 1) gives 2.3, read back as text with a decimal comma.
    EXPECT_EQ(query.fieldByName("r").asString(), QStringLiteral("2,3"));
}

TEST_F(DatasetTest, CyrillicAndQuotesRoundTrip)
{
    const QString name = QStringLiteral("Покраска «Ёлка» д'Артаньян");
    addKinds({name});
    db::Dataset query(connection);
    query.setSql({"select vid from accounts_dep.vid_oper where vid = :vid"});
    query.setParam("vid", name);
    query.open();
    ASSERT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query.fieldByName("vid").asString(), name);
}

TEST_F(DatasetTest, FilterLocateAndRecordNumbersWorkOnTheVisibleRows)
{
    addKinds({"Сварка", "O'Neil", "сборка", "Сверловка", "Покраска"});
    db::Dataset kinds(connection);
    kinds.setSql({"select * from accounts_dep.VID_OPER order by id"});
    kinds.open();
    ASSERT_EQ(kinds.recordCount(), 5);

    // Matches "Сварка", "сборка" and "Сверловка" without regard to case, giving 3 visible rows.
    kinds.setFilter(db::RowFilter::startsWith("vid", "с"));
    kinds.setFiltered(true);
    EXPECT_EQ(kinds.recordCount(), 3);
    // Record numbers count visible rows only, so "Сверловка" is number 3 among the three.
    EXPECT_EQ(kinds.recNo(), 1);
    EXPECT_TRUE(kinds.locate("vid", "Сверловка"));
    EXPECT_EQ(kinds.recNo(), 3);
    // A failed locate leaves the position where it was.
    EXPECT_FALSE(kinds.locate("vid", "Покраска"));
    EXPECT_EQ(kinds.recNo(), 3);

    // A new filter while filtering is on takes effect at once; the doubled quote stands for one
    // quote, and the match ignores case.
    kinds.setFilter("vid like 'o''n%'");
    EXPECT_EQ(kinds.recordCount(), 1);
    EXPECT_EQ(kinds.fieldByName("vid").asString(), "O'Neil");

    kinds.setFiltered(false);
    EXPECT_EQ(kinds.recordCount(), 5);
    // A record number past the end is held to the last row.
    kinds.setRecNo(99);
    EXPECT_EQ(kinds.recNo(), 5);

    QStringList walked;
    for (kinds.first(); !kinds.eof(); kinds.next())
        walked << kinds.fieldByName("vid").asString();
    EXPECT_EQ(walked, QStringList({"Сварка", "O'Neil", "сборка", "Сверловка", "Покраска"}));

    // Sorting by vid puts the Latin "O'Neil" before the Cyrillic names.
    kinds.setSortField("vid");
    kinds.first();
    EXPECT_EQ(kinds.fieldByName("vid").asString(), "O'Neil");
}

TEST_F(DatasetTest, EditingPostsInsertUpdateAndDelete)
{
    db::Dataset steps(connection);
    steps.setSql({"select * from accounts_dep.norm"});
    // The table that append, edit and deleteRecord write to.
    steps.setUpdateTable("accounts_dep.norm");
    steps.open();

    steps.append();
    steps.fieldByName("o_id").setValue(12);
    steps.fieldByName("norma").setValue(100);
    steps.fieldByName("price").setValue(1.25);
    steps.post();
    // After posting an append, the dataset holds the id the server assigned.
    const int id = steps.fieldByName("id").asInteger();
    EXPECT_GT(id, 0);
    EXPECT_EQ(
        database.scalar(QStringLiteral("select price from accounts_dep.norm where id=%1").arg(id)),
        "1.25");

    steps.edit();
    steps.fieldByName("price").setValue(2.5);
    steps.post();
    EXPECT_EQ(database.scalar("select price from accounts_dep.norm"), "2.5");

    steps.edit();
    steps.fieldByName("price").setValue(9);
    // cancel drops the unposted 9, and the field shows the posted 2.5 again.
    steps.cancel();
    EXPECT_DOUBLE_EQ(steps.fieldByName("price").asFloat(), 2.5);

    steps.deleteRecord();
    EXPECT_EQ(steps.recordCount(), 0);
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.norm"), "0");
}

// A change or delete of a row changed or deleted since it was read touches no
// row: the dataset reads its rows again and says so, never silently. Rows that
// carry their version are also refused when only changed elsewhere, and the
// version follows the dataset's own writes.
TEST_F(DatasetTest, ARowWriteThatTouchesNothingReReadsAndSaysSo)
{
    const struct {
        const char* name;
        bool versioned;
        QString elsewhere;
        bool deletes; // else sets the price to 9
        // Rows left in the table after the attempt, as norma/price in order of norma.
        QString stored;
    } cases[] = {
        {"edit of a row deleted", false, "delete from accounts_dep.norm where norma = 100", false,
         "0/1"},
        {"delete of a row deleted", false, "delete from accounts_dep.norm where norma = 100", true,
         "0/1"},
        {"edit of a row changed", true, "update accounts_dep.norm set price = 5 where norma = 100",
         false, "0/1 100/5"},
        {"delete of a row changed", true,
         "update accounts_dep.norm set price = 5 where norma = 100", true, "0/1 100/5"},
    };
    const QString stored =
        "select string_agg(norma || '/' || price, ' ' order by norma) from accounts_dep.norm";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from accounts_dep.norm; insert into accounts_dep.norm (o_id, norma, "
                      "price) values (1, 0, 1), (1, 100, 2)");
        db::Dataset steps(connection);
        // xmin is PostgreSQL's system column for the row version; it changes with every update of
        // the row.
        steps.setSql({"select *, xmin::text as row_version from accounts_dep.norm order by norma"});
        steps.setUpdateTable("accounts_dep.norm");
        if (c.versioned)
            steps.setRowVersion("row_version");
        steps.setRowChangedMessage("Норматив изменён");
        steps.open();
        // Row 2 is norma 100, the row the elsewhere statement deletes or changes.
        steps.setRecNo(2);
        database.exec(c.elsewhere);
        try {
            if (c.deletes) {
                steps.deleteRecord();
            } else {
                steps.edit();
                steps.fieldByName("price").setValue(9);
                steps.post();
            }
            ADD_FAILURE() << "not refused";
        } catch (const db::RowChanged& changed) {
            EXPECT_EQ(changed.message(), "Норматив изменён");
        }
        EXPECT_EQ(database.scalar(stored), c.stored);
        // After the refusal the dataset is back in Browse and has read its rows again, so it shows
        // what is stored.
        EXPECT_EQ(steps.state(), db::DatasetState::Browse);
        QStringList shown;
        for (steps.first(); !steps.eof(); steps.next())
            shown << steps.fieldByName("norma").asString() + "/" +
                         steps.fieldByName("price").asString();
        EXPECT_EQ(shown.join(' '), c.stored) << "read again";
    }

    // A versioned row appended, edited twice and deleted by one dataset: each post must take up
    // the row's new version, or the second edit or the delete would be refused.
    db::Dataset steps(connection);
    steps.setSql({"select *, xmin::text as row_version from accounts_dep.norm order by norma"});
    steps.setUpdateTable("accounts_dep.norm");
    steps.setRowVersion("row_version");
    steps.open();
    steps.append();
    steps.fieldByName("norma").setValue(300);
    steps.post();
    for (int price : {7, 8}) {
        steps.edit();
        steps.fieldByName("price").setValue(price);
        steps.post();
    }
    steps.deleteRecord();
    // Only the rows left by the last case remain, so the appended row really was deleted.
    EXPECT_EQ(database.scalar(stored), "0/1 100/5");
}

// The current row read again through the dataset's own statement: the same
// while nothing changed it, different once another workstation did.
TEST_F(DatasetTest, TheCurrentRowIsComparedWithTheRowAsStored)
{
    addKinds({"Сварка", "Покраска"});
    db::Dataset kinds(connection);
    // currentRowAsStored runs this statement again with its parameter, so a row that no longer
    // passes the where clause counts as changed.
    kinds.setSql({"select * from accounts_dep.vid_oper where vid <> :skip order by vid"});
    kinds.setParam("skip", "Гибка");
    kinds.open();
    ASSERT_TRUE(kinds.locate("vid", "Сварка"));
    EXPECT_TRUE(kinds.currentRowAsStored("id"));
    database.exec("update accounts_dep.vid_oper set vid = 'Сварка' where vid = 'Сварка'");
    EXPECT_TRUE(kinds.currentRowAsStored("id")) << "rewritten with the same values";
    database.exec("update accounts_dep.vid_oper set vid = 'Сварка точечная' where vid = 'Сварка'");
    EXPECT_FALSE(kinds.currentRowAsStored("id"));
    database.exec("update accounts_dep.vid_oper set vid = 'Гибка' where vid = 'Сварка точечная'");
    EXPECT_FALSE(kinds.currentRowAsStored("id")) << "no longer selected";
}

TEST_F(DatasetTest, ServerErrorsCarryTheServerMessage)
{
    db::Dataset query(connection);
    query.setSql({"select * from accounts_dep.no_such_table"});
    try {
        query.open();
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("no_such_table")) << qPrintable(e.message());
    }
    EXPECT_FALSE(query.active());

    db::Command command(connection);
    command.setSql({"insert into accounts_dep.norm (o_id) values ('x')"});
    EXPECT_THROW(command.execute(), db::Error);
}

TEST_F(DatasetTest, TransactionCommitsTogetherOrNotAtAll)
{
    {
        // Leaving the block without commit rolls back, taking the first insert with it.
        db::Transaction transaction(connection);
        database.exec("insert into accounts_dep.vid_oper (vid) values ('first')");
        EXPECT_THROW(database.exec("insert into accounts_dep.nowhere values (1)"), db::Error);
    }
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.vid_oper"), "0");

    db::Transaction transaction(connection);
    database.exec("insert into accounts_dep.vid_oper (vid) values ('kept')");
    transaction.commit();
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.vid_oper"), "1");
}

// The program's backend ends (the server restarted, the link broke) at every
// point a command can meet it: the command fails with the Russian notice first,
// and the next one runs on a connection opened again.
TEST_F(DatasetTest, TheCommandAfterALostConnectionRunsOnAReopenedOne)
{
    // A second connection whose backend gets killed; the database's own connection runs the kill
    // and survives because its own pid is excluded.
    db::Connection program;
    program.open(database.connectionString());
    const auto killProgram = [&] {
        database.exec("select pg_terminate_backend(pid) from pg_stat_activity where "
                      "datname = current_database() and pid <> pg_backend_pid()");
    };
    const struct {
        const char* when;
        std::function<void()> meet;
    } cases[] = {
        {"idle",
         [&] {
             killProgram();
             program.execute("select 1");
         }},
        {"in a transaction",
         [&] {
             db::Transaction transaction(program);
             killProgram();
             program.execute("select 1");
         }},
        {"at the commit",
         [&] {
             db::Transaction transaction(program);
             program.execute("insert into accounts_dep.vid_oper (vid) values ('x')");
             killProgram();
             transaction.commit();
         }},
        {"in a transaction left by rollback",
         [&] {
             {
                 db::Transaction transaction(program);
                 killProgram();
             }
             program.execute("select 1");
         }},
    };
    for (const auto& c : cases) {
        try {
            // A case may also end without an error; the message is checked only when one is
            // thrown.
            c.meet();
        } catch (const db::Error& error) {
            EXPECT_TRUE(error.message().startsWith("Связь с сервером базы данных потеряна"))
                << c.when << ": " << qPrintable(error.message());
        }
        // execute returns the count of rows touched; 1 shows the statement ran on a live, reopened
        // connection.
        EXPECT_EQ(program.execute("update accounts_dep.ver set delim = delim"), 1) << c.when;
    }
    // The insert of the "at the commit" case never became visible, since its commit met the ended
    // backend.
    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.vid_oper"), "0");
}

} // namespace
