#include "migration/legacy_import.h"

#include "app/closed_months.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "app/history_table.h"
#include "app/session_identity.h"
#include "migration/batch_writer.h"
#include "migration/import_steps.h"
#include "migration/reading_thread.h"
#include "platform/db/transaction.h"
#include "platform/ui/host.h"
#include "platform/ui/input_hold.h"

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
// Blocks read ahead of the writing, at most.
constexpr int blocksAhead = 8;
// How long the writing waits for the reading before the windows are repainted.
constexpr std::chrono::milliseconds repaintInterval{50};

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
    ui::processEventsButInput();
}

} // namespace

LegacyImport::LegacyImport(QObject* parent) : QObject(parent) {}

void LegacyImport::run(QLabel& progressLabel)
{
    // The records and time sheets of a closed month are final; the import would replace them.
    const QStringList closed = closed_months::closedMonthNames(forms().DataModule6->ADO_DB);
    if (!closed.isEmpty()) {
        ui::showError(QStringLiteral("Импорт невозможен: закрыты месяцы %1. Откройте их в табеле.")
                          .arg(closed.join(QStringLiteral(", "))));
        return;
    }
    MSA.open(legacySource);
    PGSQL.open(targetSource);
    session_identity::introduce(PGSQL);
    // A step's transaction stays open while the legacy source reads its next
    // block, however slowly that source answers.
    PGSQL.keepSetting(QStringLiteral("idle_in_transaction_session_timeout"), QStringLiteral("0"));
    ShownWhileRunning shown(progressLabel);
    const ui::InputHold inputHeld;
    for (const ImportStep& step : importSteps())
        copy(step, progressLabel);
}

void LegacyImport::copy(const ImportStep& step, QLabel& progressLabel)
{
    const db::Connection& source =
        step.readThrough == ReadThrough::SharedConnection ? forms().DataModule6->ADO_DB : MSA;
    // The source is read ahead in a thread of its own while this one writes.
    BlockQueue queue(blocksAhead);
    const ReadingThread reading(source.connectionString(), step, queue);

    db::Transaction transaction(PGSQL);
    // The records' history gets one line for the whole step, not one per record.
    const bool records = step.target == QLatin1String("accounts_dep.smena");
    if (records)
        history_table::suspendForImport(PGSQL);
    const int replaced =
        PGSQL.execute(QStringLiteral("delete from ") + step.target + QStringLiteral(" where id>0"));
    BatchWriter writer(PGSQL, step);
    int copied = 0;
    int shown = 0;
    ColumnArrays block;
    for (BlockQueue::Next next;
         (next = queue.pop(block, repaintInterval)) != BlockQueue::Next::End;) {
        if (next == BlockQueue::Next::NotYet) {
            ui::processEventsButInput();
            continue;
        }
        writer.write(block);
        copied += block.rows;
        // Shown now unless it can wait for the next block.
        if (copied - shown + ReadingThread::blockRows > progressInterval) {
            showProgress(progressLabel, step.source, copied, queue.rowCount());
            shown = copied;
        }
    }
    if (copied != shown)
        showProgress(progressLabel, step.source, copied, queue.rowCount());
    if (step.keepsKeys())
        moveKeyGenerators(step);
    if (records)
        history_table::writeImportLine(PGSQL, replaced, copied,
                                       step.source +
                                           (step.readThrough == ReadThrough::SharedConnection
                                                ? QStringLiteral(" (база программы)")
                                                : QStringLiteral(" (источник данных Tabel)")));
    transaction.commit();
}

void LegacyImport::moveKeyGenerators(const ImportStep& step)
{
    // Set to the largest id as used, so that the largest possible id does not
    // overflow: the next key is the one after it, or 1 for a table without ids.
    PGSQL.execute(QStringLiteral("select setval(pg_get_serial_sequence('%1', 'id'), "
                                 "greatest(coalesce(max(id), 0), 1), coalesce(max(id), 0) >= 1) "
                                 "from %1")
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
