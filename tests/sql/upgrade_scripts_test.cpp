/*
 * Checks that every upgrade script in the source tree can be run again on a database that already
 * has it. It also checks that the scripts rebuild the index set the schema makes, starting from
 * either the current schema or an older one. Scripts run through psql in file-name order, and the
 * test compares index definitions as one aggregated string.
 */
#include "test_database.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

QStringList upgradeScripts()
{
    const QDir folder(QStringLiteral(SHOP_SOURCE_DIR "/sql/upgrade"));
    QStringList paths;
    // Sorting by name sets the order in which the scripts run.
    for (const QString& name : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// A database made from the current schema, and then one made from an older
// one, take every script twice in order, and end with the indexes the schema
// makes.
TEST(UpgradeScripts, RunTwiceInOrderOnCurrentAndOlderDatabasesAndEndWithTheSchemasIndexes)
{
    TestDatabase& database = TestDatabase::instance();
    const QString indexes = QStringLiteral(
        "select string_agg(indexdef, '; ' order by indexdef) from pg_indexes where schemaname "
        "in ('accounts_dep', 'cmn_contractor')");
    // The baseline is read before any script runs, so it reflects only the schema.
    const QString madeBySchema = database.scalar(indexes);
    const QStringList scripts = upgradeScripts();
    ASSERT_FALSE(scripts.isEmpty());

    // Removes two indexes and adds an old one, so the second pass starts from an older layout.
    const QStringList older{
        "drop index accounts_dep.smena_data_smena_idx, accounts_dep.h_tabel_month_shift_idx",
        "create index h_tabel_month_idx on accounts_dep.h_tabel (year, month)"};
    for (const bool fromOlder : {false, true}) {
        if (fromOlder)
            for (const QString& statement : older)
                database.exec(statement);
        // Running the scripts a second time shows they can be repeated: a failure on run 2 means a
        // script cannot rerun.
        for (int run = 1; run <= 2; ++run)
            for (const QString& script : scripts)
                ASSERT_EQ(runPsql(database.name(), {QStringLiteral("-f"), script}), 0)
                    << qPrintable(script) << " run " << run;
        EXPECT_EQ(database.scalar(indexes), madeBySchema) << (fromOlder ? "older" : "current");
    }
}

} // namespace
