// The journal's commands on production records: add, edit, delete and the
// acceptance toggle. The record work itself is the record dialog's.
#include "app/access_roles.h"
#include "app/closed_months.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "app/operation_text.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "journal/record_store.h"
#include "platform/db/number_text.h"
#include "platform/db/sql_text.h"
#include "platform/ui/host.h"
#include "refdata/record_price.h"

using db::numberText;
using db::roundTo4;

// The query is the one for CurrentSmena, the shift whose list the grid shows, so each command acts
// on the visible list.
db::Dataset& TForm1::currentShiftQuery()
{
    return forms().DataModule6->smenaQuery(CurrentSmena);
}

namespace
{

// The current row of a shift query as the user sees it.
journal::SeenRecord shownRecord(db::Dataset& query)
{
    // The id and row_version read here are what the store receives to name the record the user
    // saw.
    return {query.fieldByName(QStringLiteral("id")).asInteger(),
            query.fieldByName(QStringLiteral("row_version")).asString()};
}

// What the user is told when a write of a shown record was refused; the list
// has been read again.
void tellRefusal(journal::WriteResult result, const journal::RecordStore& store)
{
    // Written shows nothing; any other result is turned into text by refusalMessage with the same
    // store.
    if (result != journal::WriteResult::Written)
        ui::showError(journal::refusalMessage(result, store));
}

} // namespace

bool TForm1::dayOffOf(const QDate& date) const
{
    // If the journal shows a Monday with its day-off box ticked, a record dated that Monday counts
    // as a day off; records of other dates go by isWeekend.
    return date == datePicker->date() ? dayOffBox->isChecked() : isWeekend(date);
}

void TForm1::addRecord()
{
    // The closed-month check uses the journal's date and stops before the dialog is prepared.
    if (closed_months::refuseInClosedMonth(forms().DataModule6->ADO_DB, datePicker->date()))
        return;
    ShiftQuery = &currentShiftQuery();
    TForm11& dialog = *forms().Form11;
    dialog.workerEdit->clear();
    dialog.operationEdit->clear();
    dialog.quantityEdit->clear();
    dialog.colourEdit->clear();
    dialog.rejectsEdit->setText(QStringLiteral("0"));
    dialog.hoursEdit->setText(QStringLiteral("0"));
    dialog.setWindowTitle(QStringLiteral("Заведение новой позиции"));
    // The same dialog serves both commands: Tag 1 and a missing price here, Tag 2 and the record's
    // price in changeRecord.
    dialog.Tag = 1;
    dialog.prepare(datePicker->date(), CurrentSmena, dayOffBox->isChecked(), std::nullopt);
    ui::host().showModal(dialog);
}

void TForm1::changeRecord()
{
    db::Dataset& query = currentShiftQuery();
    ShiftQuery = &query;
    // The row position is taken before the modal dialog and put back after it returns.
    const int remembered = query.recNo();
    if (query.isEmpty() ||
        closed_months::refuseInClosedMonth(forms().DataModule6->ADO_DB,
                                           query.fieldByName(QStringLiteral("data")).asDate()))
        return;
    TForm11& dialog = *forms().Form11;
    dialog.setWindowTitle(QStringLiteral("Изменение данных о позиции"));
    dialog.Tag = 2;
    const auto field = [&](const char* name) { return query.fieldByName(QLatin1String(name)); };
    dialog.EditedRecord = shownRecord(query);
    dialog.RecordPrice = field("cena").asFloat();
    dialog.workerEdit->setText(field("fio").asString().trimmed());
    dialog.operationEdit->setText(operationText(field("marka").asString(), field("vid").asString(),
                                                field("naimen").asInteger()));
    dialog.quantityEdit->setText(field("kol_vo").asString().trimmed());
    dialog.rejectsEdit->setText(field("brak").asString().trimmed());
    dialog.w_id = field("w_id").asInteger();
    dialog.i_id = field("i_id").asInteger();
    dialog.o_id = field("o_id").asInteger();
    dialog.hoursEdit->setText(QString::number(field("time").asInteger()));
    // Fills the dialog's base-price field from the operation list, separately from the record's
    // own price.
    showBasePrice(dialog.o_id);
    // Only paint operations keep a colour; for others the colour is cleared and its field
    // disabled.
    if (isPaintOperation(field("vid").asString().trimmed())) {
        dialog.colourEdit->setEnabled(true);
        dialog.colourLabel->setEnabled(true);
        dialog.colourEdit->setText(field("color").asString());
    } else {
        dialog.colourEdit->clear();
        dialog.colourEdit->setEnabled(false);
        dialog.colourLabel->setEnabled(false);
    }
    const QDate date = field("data").asDate();
    // The record's own date is used, not the journal's, and dayOffOf decides the day off for it.
    dialog.prepare(date, CurrentSmena, dayOffOf(date), dialog.RecordPrice);
    ui::host().showModal(dialog);
    query.setRecNo(remembered);
}

// Shows the base price of the record's operation: the operation list is read
// filtered to that operation and left closed and unfiltered again.
void TForm1::showBasePrice(int operationId)
{
    db::Dataset& oper = forms().DataModule6->Oper;
    oper.close();
    // Operation 42 gives the filter "id=42", so at most that operation's row is read.
    oper.setFilter(QStringLiteral("id=") + QString::number(operationId));
    oper.setFiltered(true);
    oper.open();
    forms().Form11->basePriceEdit->setText(
        oper.isEmpty() ? QString()
                       : numberText(roundTo4(oper.fieldByName(QStringLiteral("cena")).asFloat())));
    // Closing before unfiltering leaves Oper closed and unfiltered for its other users.
    oper.close();
    oper.setFiltered(false);
}

// The record and its time sheet cell (of the record's own worker, shift and day)
// go together; the list is re-read whatever the answer.
void TForm1::deleteRecord()
{
    db::Dataset& query = currentShiftQuery();
    // An empty id means there is no current record to delete.
    if (query.fieldByName(QStringLiteral("id")).asString().isEmpty() ||
        closed_months::refuseInClosedMonth(forms().DataModule6->ADO_DB,
                                           query.fieldByName(QStringLiteral("data")).asDate()))
        return;
    const bool yes = ui::confirmDeletion(QStringLiteral("Удалить позицию из списка?"));
    journal::RecordStore store(forms().DataModule6->ADO_DB);
    // Answering no counts as Written, so no message follows, but the list is still re-read.
    const journal::WriteResult result =
        yes ? store.remove(shownRecord(query)) : journal::WriteResult::Written;
    query.close();
    query.open();
    tellRefusal(result, store);
}

void TForm1::toggleAcceptance()
{
    // The foreman's access code cannot change acceptance.
    if (AccessCode == foremanAccessCode)
        return;
    db::Dataset& query = currentShiftQuery();
    ShiftQuery = &query;
    if (query.isEmpty() ||
        closed_months::refuseInClosedMonth(forms().DataModule6->ADO_DB,
                                           query.fieldByName(QStringLiteral("data")).asDate()))
        return;
    const QString mark = query.fieldByName(QStringLiteral("ok")).asString();
    // Both "да" and "ok" count as accepted; the store is asked to write the opposite state.
    const bool accepted = mark == QStringLiteral("да") || mark == QLatin1String("ok");
    journal::RecordStore store(forms().DataModule6->ADO_DB);
    const journal::WriteResult result = store.setAccepted(shownRecord(query), !accepted);
    // The row number is taken after the write and restored after the reopen, so the cursor stays
    // on the same row position.
    const int remembered = query.recNo();
    query.close();
    query.open();
    query.setRecNo(remembered);
    tellRefusal(result, store);
}
