/*
 * Runs the record history dialog. showFor stores the record, day and shift, fills both tabs and
 * then shows the dialog modally. The versions tab reads one record's history and turns each line
 * into text through changesText. The deleted tab keeps the fetched deletions in deleted_ in the
 * table's row order, so offerRestore and restoreChosenRecord look them up by the current row.
 * After each restore attempt the deleted list is read again, whatever the result.
 */
#include "journal/record_history_window.h"

#include "app/access_roles.h"
#include "app/closed_months.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "app/history_table.h"
#include "journal/journal_window.h"
#include "platform/ui/guard.h"
#include "platform/ui/host.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace journal
{

namespace
{

QTableWidget* historyTable(const QStringList& titles)
{
    // One column per title; read-only, and one whole row selected at a time.
    auto* table = new QTableWidget(0, static_cast<int>(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(true);
    return table;
}

void setRow(QTableWidget& table, int row, const QStringList& texts)
{
    // Fills columns from 0 in the order of texts; the table takes ownership of each new item.
    for (int column = 0; column < texts.size(); ++column)
        table.setItem(row, column, new QTableWidgetItem(texts[column]));
}

// "Кол-во: 10 → 12", one line per field; a new or deleted record lists its fields.
QString changesText(const RecordVersion& version, const RecordNames& names)
{
    // An import line shows its summary instead of field differences.
    if (version.action == QLatin1String("import"))
        return importSummary(version);
    QStringList lines;
    for (const FieldChange& change : changedFields(version.before, version.after, names)) {
        // For an insert or a delete one side is empty, so joining both gives only the value
        // present, e.g. "Кол-во: 12" for a new record.
        if (change.before.isEmpty() || change.after.isEmpty())
            lines << change.field + QStringLiteral(": ") + change.before + change.after;
        else
            lines << change.field + QStringLiteral(": ") + change.before + QStringLiteral(" → ") +
                         change.after;
    }
    return lines.join(QLatin1Char('\n'));
}

// Gives the before value because loadDeleted passes the deleted record as before with an empty
// after; it is empty when no field has that title.
QString fieldOf(const QVector<FieldChange>& fields, const QString& title)
{
    for (const FieldChange& field : fields)
        if (field.field == title)
            return field.before;
    return QString();
}

} // namespace

RecordHistoryWindow::RecordHistoryWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("История записи"));
    recordLabel = new QLabel;
    versionsTable = historyTable({QStringLiteral("Когда"), QStringLiteral("Действие"),
                                  QStringLiteral("Рабочее место"), QStringLiteral("Роль"),
                                  QStringLiteral("Что изменилось")});
    deletedTable = historyTable({QStringLiteral("Когда удалена"), QStringLiteral("Рабочее место"),
                                 QStringLiteral("Роль"), QStringLiteral("Фамилия И.О."),
                                 QStringLiteral("Марка изделия"), QStringLiteral("Операция"),
                                 QStringLiteral("Кол-во"), QStringLiteral("Часы")});
    restoreButton = new QPushButton(QStringLiteral("Восстановить"));
    closeButton = new QPushButton(QStringLiteral("Закрыть"));
    // Keeps Enter from pressing either button when that button has focus.
    for (QPushButton* button : {restoreButton, closeButton})
        button->setAutoDefault(false);

    auto* versionsPage = new QWidget;
    auto* versionsLayout = new QVBoxLayout(versionsPage);
    versionsLayout->addWidget(recordLabel);
    versionsLayout->addWidget(versionsTable, 1);
    auto* deletedPage = new QWidget;
    auto* deletedLayout = new QVBoxLayout(deletedPage);
    deletedLayout->addWidget(deletedTable, 1);
    auto* deletedCommands = new QHBoxLayout;
    deletedCommands->addWidget(restoreButton);
    deletedCommands->addStretch();
    deletedLayout->addLayout(deletedCommands);
    pages = new QTabWidget;
    pages->addTab(versionsPage, QStringLiteral("Версии записи"));
    pages->addTab(deletedPage, QStringLiteral("Удалённые записи"));

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(bottom);
    resize(1000, 500);

    ui::connectGuarded(restoreButton, &QPushButton::clicked, this,
                       [this] { restoreChosenRecord(); });
    ui::connectGuarded(deletedTable, &QTableWidget::itemSelectionChanged, this,
                       [this] { offerRestore(); });
    // Closing rejects the dialog; nothing is written here.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void RecordHistoryWindow::offerCommand(QAction& command, db::Connection& connection)
{
    // An empty tooltip when history is available clears a reason set earlier.
    const bool available = history_table::available(connection);
    command.setEnabled(available);
    command.setToolTip(available ? QString() : QStringLiteral("В базе данных нет истории записей"));
}

db::Connection& RecordHistoryWindow::connection() const
{
    // Every query of the dialog goes through the data module's connection.
    return forms().DataModule6->ADO_DB;
}

void RecordHistoryWindow::showFor(std::optional<int> recordId, const QDate& day, int shift)
{
    recordId_ = recordId;
    day_ = day;
    shift_ = shift;
    // Opens on the versions tab whatever tab was left at the last showing.
    pages->setCurrentIndex(0);
    loadVersions();
    loadDeleted();
    ui::host().showModal(*this);
}

void RecordHistoryWindow::loadVersions()
{
    // With no record the versions table is emptied, and names are loaded for no versions.
    const std::vector<RecordVersion> versions =
        recordId_ ? recordVersions(connection(), *recordId_) : std::vector<RecordVersion>{};
    recordLabel->setText(recordId_ ? QStringLiteral("Запись №%1").arg(*recordId_)
                                   : QStringLiteral("В списке нет записей"));
    const RecordNames names = RecordNames::load(connection(), versions);
    // Setting the row count drops rows left from an earlier showing.
    versionsTable->setRowCount(static_cast<int>(versions.size()));
    for (int row = 0; row < static_cast<int>(versions.size()); ++row) {
        const RecordVersion& version = versions[row];
        setRow(*versionsTable, row,
               {version.changedAt, actionText(version.action), version.workstation, version.role,
                changesText(version, names)});
    }
    versionsTable->resizeColumnsToContents();
    versionsTable->resizeRowsToContents();
}

void RecordHistoryWindow::loadDeleted()
{
    // deleted_ is replaced before the rows are set, so a row index always points into the list now
    // shown.
    deleted_ = deletedRecords(connection(), day_, shift_);
    const RecordNames names = RecordNames::load(connection(), deleted_);
    deletedTable->setRowCount(static_cast<int>(deleted_.size()));
    for (int row = 0; row < static_cast<int>(deleted_.size()); ++row) {
        const RecordVersion& deleted = deleted_[row];
        // With an empty after side, changedFields lists every field, each with its value in
        // before.
        const QVector<FieldChange> fields = changedFields(deleted.before, {}, names);
        setRow(*deletedTable, row,
               {deleted.changedAt, deleted.workstation, deleted.role,
                fieldOf(fields, QStringLiteral("Фамилия И.О.")),
                fieldOf(fields, QStringLiteral("Марка изделия")),
                fieldOf(fields, QStringLiteral("Операция")),
                fieldOf(fields, QStringLiteral("Кол-во")),
                fieldOf(fields, QStringLiteral("Часы"))});
    }
    deletedTable->resizeColumnsToContents();
    // The current row may be out of range after the reload, so the button state is worked out
    // again.
    offerRestore();
}

void RecordHistoryWindow::offerRestore()
{
    // Enabled only for the full-access role and a current row inside deleted_; the current row is
    // -1 when none is chosen.
    restoreButton->setEnabled(roleOfAccessCode(forms().Form1->AccessCode) == Role::FullAccess &&
                              deletedTable->currentRow() >= 0 &&
                              deletedTable->currentRow() < static_cast<int>(deleted_.size()));
}

void RecordHistoryWindow::restoreChosenRecord()
{
    const int row = deletedTable->currentRow();
    // The checks are repeated because this method is public and can be reached without the button.
    if (!restoreButton->isEnabled() || row < 0 || row >= static_cast<int>(deleted_.size()))
        return;
    // A copy, since loadDeleted below replaces deleted_ while this version is still in use.
    const RecordVersion deleted = deleted_[row];
    // The record's day is read from the ISO "data" field of its deleted values.
    const QDate date =
        QDate::fromString(deleted.before.value(QLatin1String("data")).toString(), Qt::ISODate);
    // The closed-month check comes before the question, so a refused restore never asks.
    if (closed_months::refuseInClosedMonth(connection(), date))
        return;
    if (ui::host().message(QStringLiteral("Восстановить удалённую запись?"),
                           QStringLiteral("Восстановление"), ui::Icon::Question,
                           ui::Yes | ui::No) != ui::Yes)
        return;
    RecordStore store(connection());
    const WriteResult result = restoreDeletedRecord(store, deleted);
    // Reloaded even on a refusal, so a record already restored on another workstation drops out of
    // the list.
    loadDeleted();
    // The store is passed in so a TooManyHours message can name the refused day and its hours.
    if (result != WriteResult::Written)
        ui::showError(refusalMessage(result, store));
}

} // namespace journal
