#pragma once

#include <QString>
#include <QTemporaryDir>

// The legacy desktop database of the import's tests: a SQLite file holding the
// legacy tables, reached through the data source "Tabel" of the SQLite ODBC
// driver, beside the data source "Tabel_PgSQL" on the test database. Both are
// defined in an odbc.ini of the tests' own, which ODBCINI points the driver
// manager to.
class LegacySource
{
public:
    // Sets the data sources up on first use.
    static LegacySource& instance();

    // Makes the legacy file afresh: the empty tables, then the given SQL.
    void fill(const QString& sql = QString());

private:
    LegacySource();

    QTemporaryDir dir_;
};
