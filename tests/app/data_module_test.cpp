/*
 * Exercises TDataModule6 against the test database: the text of its shared SQL statements, that
 * each statement opens and joins when every table holds one row, CheckCount's refusal and
 * ToDbDecimal. Each test starts from an emptied database, opens the module's ADO_DB connection on
 * it and sets Delim to a point. The ScriptedHost collects the message boxes the module asks for,
 * so the tests read them from host.messages.
 */
#include "app/data_module.h"
#include "plant_fixture.h"
#include "scripted_host.h"
#include "test_database.h"

#include <gtest/gtest.h>

namespace
{

class DataModuleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The database is cleared before the connection opens, so each test sees only the rows it
        // adds itself.
        database.clear();
        dm.ADO_DB.open(database.connectionString());
        // ToDbDecimal depends on Delim. Its own test overrides this value case by case.
        dm.Delim = QStringLiteral(".");
    }

    TestDatabase& database = TestDatabase::instance();
    ScriptedHost host;
    TDataModule6 dm;
};

TEST_F(DataModuleTest, StatementsAreStoredLineByLineWithCrLf)
{
    // The statements keep their line breaks as CR LF pairs, so the comparisons must include "\r\n"
    // and the exact trailing spaces.
    const QString smena2 = dm.Smena2.statementText();
    EXPECT_TRUE(smena2.startsWith("select smena.data, smena.smena, smena.i_id, smena.o_id, "
                                  "smena.w_id, \r\nsmena.cena, s_caption fio,"));
    EXPECT_TRUE(smena2.contains("smena.id_cons_use  \r\nfrom cmn_contractor.person person,"));
    EXPECT_TRUE(smena2.endsWith("ok<>:ok order by fio\r\n"));
    EXPECT_TRUE(dm.Smena3.statementText().contains("smena.id_cons_use\r\nfrom"));
    EXPECT_TRUE(dm.Smena4.statementText().contains("smena.id , color,time"));
    EXPECT_TRUE(dm.Smena4.statementText().contains("smena.id_cons_use \r\nfrom"));
    EXPECT_EQ(dm.Izdel.statementText(),
              "select marka, id, nom, round(massa::numeric, 5) massa  from accounts_dep.IZDEL "
              "order by marka\r\n");
    // sql() holds the statement's lines. value(3) below is the fourth line, counting from zero.
    EXPECT_EQ(dm.Oper.sql().size(), 4);
    EXPECT_EQ(dm.H_Tabel_2.sql().value(3),
              "h_tabel.w_id=person.s_code::integer and h_tabel.smena=2 and month=:mnth and ");
}

// One row per table: every shared statement opens and finds it through its joins.
TEST_F(DataModuleTest, EverySharedStatementOpensAndJoins)
{
    const int worker = plant::addWorker("Иванов И.И.", "Сварщик");
    const int product = plant::addProduct("КР-100");
    const int kind = plant::addKind("Сварка");
    const int operation = plant::addOperation(product, kind, 0, {2.5, 1.5, 3});
    for (int shift = 1; shift <= 4; ++shift)
        plant::addRecord({worker, product, operation, QDate(2021, 3, 5), shift, 1.5, 10, 2, 8});
    // The only time-sheet row is for shift 2 of that month, with 8 in d5. So only hTabelQuery(2)
    // finds it: its summ is 8 and d1 stays 0.
    database.exec(QStringLiteral("insert into accounts_dep.h_tabel (w_id, smena, month, year, d5) "
                                 "values (%1, 2, 3, 2021, 8)")
                      .arg(worker));

    for (db::Dataset* q : {&dm.Workers, &dm.Izdel, &dm.Vid_oper, &dm.Oper}) {
        q->open();
        EXPECT_EQ(q->recordCount(), 1);
    }
    EXPECT_EQ(dm.Oper.fieldByName("norma").asInteger(), 3);
    EXPECT_DOUBLE_EQ(dm.Oper.fieldByName("cena").asFloat(), 1.5);
    EXPECT_EQ(dm.Oper.fieldByName("nmn").asString(), "Готовая продукция");
    EXPECT_EQ(dm.Workers.fieldByName("fio").asString(), "Иванов И.И.");

    for (int shift = 1; shift <= 4; ++shift) {
        db::Dataset& q = dm.smenaQuery(shift);
        q.setParam("data", QDate(2021, 3, 5));
        // The shift statements end in "ok<>:ok", so a record shows only while its stored mark
        // differs from this value.
        q.setParam("ok", "ta");
        q.open();
        ASSERT_EQ(q.recordCount(), 1) << shift;
        EXPECT_EQ(q.fieldByName("fio").asString(), "Иванов И.И.");
        EXPECT_DOUBLE_EQ(q.fieldByName("summa").asFloat(), 12);
        EXPECT_EQ(q.fieldByName("smena").asInteger(), shift);
    }
    for (int shift = 1; shift <= 3; ++shift) {
        db::Dataset& q = dm.hTabelQuery(shift);
        q.setParam("mnth", 3);
        q.setParam("yea", 2021);
        q.open();
        // Shifts 1 and 3 find nothing, because the single time-sheet row belongs to shift 2.
        EXPECT_EQ(q.recordCount(), shift == 2 ? 1 : 0) << shift;
    }
    EXPECT_EQ(dm.H_Tabel_2.fieldByName("summ").asInteger(), 8);
    EXPECT_EQ(dm.H_Tabel_2.fieldByName("d1").asInteger(), 0);

    dm.Oper_del.setParam("id", operation);
    // execute returns the number of rows affected, which is 1 for the single operation.
    EXPECT_EQ(dm.Oper_del.execute(), 1);
}

TEST_F(DataModuleTest, CheckCountRefusesOnlyWhenRowsAreFound)
{
    plant::addKind("Сварка");
    // A zero count returns false and shows nothing. A nonzero count returns true and shows the
    // given text in a Stop box captioned "Ошибка".
    EXPECT_FALSE(dm.CheckCount(
        "select count(*) as cnt from accounts_dep.vid_oper where vid='Сборка'", "Занято!"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(dm.CheckCount(
        "select count(*) as cnt from accounts_dep.vid_oper where vid='Сварка'", "Занято!"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Занято!");
    EXPECT_EQ(host.messages[0].caption, "Ошибка");
    EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
    // After the check the Control dataset is left closed.
    EXPECT_FALSE(dm.Control.active());
}

TEST_F(DataModuleTest, ToDbDecimalReplacesTheFirstSeparator)
{
    // These cases give the rule. A text that already holds Delim comes back unchanged, as "1.2,3"
    // does with ",". Otherwise only the first of the other separator is swapped, so "1,2,3" with
    // "." gives "1.2,3".
    const struct {
        const char* typed;
        const char* delim;
        const char* result;
    } cases[] = {
        {"12,5", ".", "12.5"}, {"12.5", ".", "12.5"}, {"1,2,3", ".", "1.2,3"},
        {"12", ".", "12"},     {"12.5", ",", "12,5"}, {"1.2,3", ",", "1.2,3"},
    };
    for (const auto& c : cases) {
        dm.Delim = c.delim;
        EXPECT_EQ(dm.ToDbDecimal(c.typed), QString(c.result)) << c.typed << " " << c.delim;
    }
}

} // namespace
