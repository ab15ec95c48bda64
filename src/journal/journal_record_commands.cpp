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

using db::numberText;
using db::roundTo4;

db::Dataset& TForm1::currentShiftQuery()
{
    return forms().DataModule6->smenaQuery(CurrentSmena);
}

void TForm1::addRecord()
{
    if (closed_months::refuseInClosedMonth(forms().DataModule6->ADO_DB, datePicker->date()))
        return;
    ShiftQuery = &currentShiftQuery();
    TForm11& dialog = *forms().Form11;
    dialog.datePicker->setDate(datePicker->date());
    dialog.workerEdit->clear();
    dialog.operationEdit->clear();
    dialog.quantityEdit->clear();
    dialog.colourEdit->clear();
    dialog.rejectsEdit->setText(QStringLiteral("0"));
    dialog.hoursEdit->setText(QStringLiteral("0"));
    dialog.setWindowTitle(QStringLiteral("Заведение новой позиции"));
    dialog.Tag = 1;
    ui::host().showModal(dialog);
}

void TForm1::changeRecord()
{
    db::Dataset& query = currentShiftQuery();
    ShiftQuery = &query;
    const int remembered = query.recNo();
    if (query.isEmpty() ||
        closed_months::refuseInClosedMonth(forms().DataModule6->ADO_DB,
                                           query.fieldByName(QStringLiteral("data")).asDate()))
        return;
    TForm11& dialog = *forms().Form11;
    dialog.setWindowTitle(QStringLiteral("Изменение данных о позиции"));
    dialog.Tag = 2;
    const auto field = [&](const char* name) { return query.fieldByName(QLatin1String(name)); };
    dialog.RecordPrice = field("cena").asFloat();
    dialog.finalPriceEdit->setText(numberText(roundTo4(dialog.RecordPrice)));
    dialog.sumEdit->setText(numberText(roundTo4(field("kol_vo").asFloat() * dialog.RecordPrice)));
    dialog.datePicker->setDate(field("data").asDate());
    dialog.workerEdit->setText(field("fio").asString().trimmed());
    dialog.operationEdit->setText(operationText(field("marka").asString(), field("vid").asString(),
                                                field("naimen").asInteger()));
    dialog.quantityEdit->setText(field("kol_vo").asString().trimmed());
    dialog.rejectsEdit->setText(field("brak").asString().trimmed());
    dialog.w_id = field("w_id").asInteger();
    dialog.i_id = field("i_id").asInteger();
    dialog.o_id = field("o_id").asInteger();
    dialog.hoursEdit->setText(QString::number(field("time").asInteger()));
    showBasePrice(dialog.o_id);
    if (isPaintOperation(field("vid").asString().trimmed())) {
        dialog.colourEdit->setEnabled(true);
        dialog.colourLabel->setEnabled(true);
        dialog.colourEdit->setText(field("color").asString());
    } else {
        dialog.colourEdit->clear();
        dialog.colourEdit->setEnabled(false);
        dialog.colourLabel->setEnabled(false);
    }
    ui::host().showModal(dialog);
    query.setRecNo(remembered);
}

// Shows the base price of the record's operation: the operation list is read
// filtered to that operation and left closed and unfiltered again.
void TForm1::showBasePrice(int operationId)
{
    db::Dataset& oper = forms().DataModule6->Oper;
    oper.close();
    oper.setFilter(QStringLiteral("id=") + QString::number(operationId));
    oper.setFiltered(true);
    oper.open();
    forms().Form11->basePriceEdit->setText(
        oper.isEmpty() ? QString()
                       : numberText(roundTo4(oper.fieldByName(QStringLiteral("cena")).asFloat())));
    oper.close();
    oper.setFiltered(false);
}

// The record and its time sheet cell (of the record's own worker, shift and day)
// go together; the list is re-read whatever the answer.
void TForm1::deleteRecord()
{
    db::Dataset& query = currentShiftQuery();
    if (query.fieldByName(QStringLiteral("id")).asString().isEmpty() ||
        closed_months::refuseInClosedMonth(forms().DataModule6->ADO_DB,
                                           query.fieldByName(QStringLiteral("data")).asDate()))
        return;
    const bool yes = ui::confirmDeletion(QStringLiteral("Удалить позицию из списка?"));
    journal::WriteResult result = journal::WriteResult::Written;
    if (yes)
        result = journal::RecordStore(forms().DataModule6->ADO_DB)
                     .remove(query.fieldByName(QStringLiteral("id")).asInteger());
    query.close();
    query.open();
    if (result == journal::WriteResult::Missing)
        ui::showError(journal::recordGoneMessage());
}

void TForm1::toggleAcceptance()
{
    if (AccessCode == foremanAccessCode)
        return;
    db::Dataset& query = currentShiftQuery();
    ShiftQuery = &query;
    if (query.isEmpty() ||
        closed_months::refuseInClosedMonth(forms().DataModule6->ADO_DB,
                                           query.fieldByName(QStringLiteral("data")).asDate()))
        return;
    const QString mark = query.fieldByName(QStringLiteral("ok")).asString();
    const bool accepted = mark == QStringLiteral("да") || mark == QLatin1String("ok");
    const journal::WriteResult result =
        journal::RecordStore(forms().DataModule6->ADO_DB)
            .setAccepted(query.fieldByName(QStringLiteral("id")).asInteger(), !accepted);
    const int remembered = query.recNo();
    query.close();
    query.open();
    query.setRecNo(remembered);
    if (result == journal::WriteResult::Missing)
        ui::showError(journal::recordGoneMessage());
}
