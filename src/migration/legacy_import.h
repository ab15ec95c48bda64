#pragma once

#include "platform/db/connection.h"

#include <QObject>

class QLabel;

namespace migration
{

struct ImportStep;

// The hidden import from the legacy desktop database: each of our tables is
// emptied and refilled from its legacy table, step by step, while a label of
// the window it runs from shows how far it has got.
class LegacyImport : public QObject
{
    Q_OBJECT

public:
    explicit LegacyImport(QObject* parent = nullptr);

    void run(QLabel& progressLabel);

    db::Connection MSA;   // the legacy desktop database, data source "Tabel"
    db::Connection PGSQL; // our database, data source "Tabel_PgSQL"

private:
    // Replaces the target's rows with the source's in one transaction.
    void copy(const ImportStep& step, QLabel& progressLabel);
    // Moves the key generators past the largest id the target now holds.
    void moveKeyGenerators(const ImportStep& step);
};

} // namespace migration
