/*
 * Checks that one import run from the journal adds a single row to accounts_dep.smena_history
 * rather than one row per replaced shift row. It also checks that this row records the action, the
 * counts, the source, the role and the workstation. The legacy source is filled with only its
 * empty tables, and three shift rows are seeded. The import then runs through the journal's action
 * while logged in.
 */
#include "app/data_module.h"
#include "journal/journal_window.h"
#include "journal/record_history.h"
#include "legacy_source.h"
#include "program_fixture.h"

namespace
{

class ImportHistoryTest : public ProgramTest
{
protected:
    // Before the test database's first connection, so that the driver
    // manager finds the tests' data sources from the start.
    static void SetUpTestSuite() { LegacySource::instance(); }
};

TEST_F(ImportHistoryTest, TheImportLeavesOneLineNotOnePerRecord)
{
    LegacySource::instance().fill();
    database.exec("insert into accounts_dep.smena (id, w_id, data, smena) values "
                  "(100, 15, date '2021-03-01', 1), (205, 30, date '2021-03-01', 1), "
                  "(300, 30, date '2021-03-02', 2)");
    // Counted before the import, so the check holds whatever history rows the seeding itself left.
    const QString before = database.scalar("select count(*) from accounts_dep.smena_history");
    logIn("1189", [&](TForm1& journal) { journal.importAction->trigger(); });
    ASSERT_TRUE(host.messages.empty()) << qPrintable(host.messages.front().text);

    EXPECT_EQ(database.scalar("select count(*) from accounts_dep.smena_history"),
              QString::number(before.toInt() + 1));
    // Both counts are 3 here, matching the three shift rows seeded above.
    EXPECT_EQ(database.scalar("select action || ' ' || (new_row->>'replaced') || ' ' || "
                              "(new_row->>'copied') || ' ' || (new_row->>'source') || ' ' || "
                              "role from accounts_dep.smena_history order by id desc limit 1"),
              "import 3 3 smena (база программы) полный доступ");
    EXPECT_TRUE(database
                    .scalar("select workstation from accounts_dep.smena_history order by id desc "
                            "limit 1")
                    .startsWith("shopclient "));

    // A record's history starts at the import that replaced it.
    const auto versions = journal::recordVersions(forms().DataModule6->ADO_DB, 205);
    // Exactly one version for record 205, so no earlier entry from its seeding insert shows up.
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(journal::importSummary(versions[0]),
              "Импорт: заменено записей 3, скопировано 3, откуда: smena (база программы)");
}

} // namespace
