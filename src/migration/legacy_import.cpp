#include "migration/legacy_import.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "migration/batch_writer.h"
#include "migration/import_steps.h"
#include "migration/source_reader.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QLabel>

namespace migration
{

namespace
{

const QString legacySource = QStringLiteral("DSN=Tabel;PWD=qosduvalk");
// The password comes from the data source's own settings.
const QString targetSource = QStringLiteral("DSN=Tabel_PgSQL;UID=sys");

// The label shows the progress at least this often, in rows, and at the end.
constexpr int progressInterval = 1000;

// The progress label is shown only while the import runs.
class ShownWhileRunning
{
public:
    explicit ShownWhileRunning(QLabel& label) : label_(label) { label_.show(); }
    ~ShownWhileRunning() { label_.hide(); }
    ShownWhileRunning(const ShownWhileRunning&) = delete;
    ShownWhileRunning& operator=(const ShownWhileRunning&) = delete;

private:
    QLabel& label_;
};

void showProgress(QLabel& label, const QString& table, int copied, int total)
{
    label.setText(QStringLiteral("%1: %2 из %3 записей").arg(table).arg(copied).arg(total));
    QCoreApplication::processEvents();
}

} // namespace

LegacyImport::LegacyImport(QObject* parent) : QObject(parent) {}

void LegacyImport::run(QLabel& progressLabel)
{
    MSA.open(legacySource);
    PGSQL.open(targetSource);
    ShownWhileRunning shown(progressLabel);
    for (const ImportStep& step : importSteps())
        copy(step, progressLabel);
}

void LegacyImport::copy(const ImportStep& step, QLabel& progressLabel)
{
    const db::Connection& source =
        step.readThrough == ReadThrough::SharedConnection ? forms().DataModule6->ADO_DB : MSA;
    SourceReader reader(source, step, BatchWriter::rowsPerStatement);

    db::Transaction transaction(PGSQL);
    PGSQL.execute(QStringLiteral("delete from ") + step.target + QStringLiteral(" where id>0"));
    BatchWriter writer(PGSQL, step, reader.block());
    int copied = 0;
    int shown = 0;
    while (const int rows = reader.fetch()) {
        writer.write(rows);
        copied += rows;
        // Shown now unless it can wait for the next block.
        if (copied - shown + reader.block().capacity() > progressInterval) {
            showProgress(progressLabel, step.source, copied, reader.rowCount());
            shown = copied;
        }
    }
    if (copied != shown)
        showProgress(progressLabel, step.source, copied, reader.rowCount());
    if (step.keepsKeys())
        moveKeyGenerators(step);
    transaction.commit();
}

void LegacyImport::moveKeyGenerators(const ImportStep& step)
{
    PGSQL.execute(QStringLiteral("select setval(pg_get_serial_sequence('%1', 'id'), "
                                 "greatest(coalesce(max(id), 0), 0) + 1, false) from %1")
                      .arg(step.target));
    if (step.sharedKeyGenerator.isEmpty())
        return;
    // Only ever forward: the other table may hold larger keys of its own.
    PGSQL.execute(QStringLiteral("select setval('%1', imported.top) "
                                 "from (select max(id) as top from %2) imported, %1 generator "
                                 "where imported.top >= generator.last_value + "
                                 "case when generator.is_called then 1 else 0 end")
                      .arg(step.sharedKeyGenerator, step.target));
}

} // namespace migration
