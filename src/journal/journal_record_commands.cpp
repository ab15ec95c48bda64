// The journal's commands on production records: add, edit, delete and the
// acceptance toggle. The record work itself is the record dialog's.
#include "app/access_roles.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "app/operation_text.h"
#include "journal/day_hours.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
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
    if (query.isEmpty())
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

void TForm1::deleteRecord()
{
    const QDate date = datePicker->date();
    db::Dataset& query = currentShiftQuery();
    if (query.fieldByName(QStringLiteral("id")).asString().isEmpty())
        return;
    const bool yes = ui::confirmDeletion(QStringLiteral("Удалить позицию из списка?"));
    TDataModule6& dm = *forms().DataModule6;
    int worker = 0;
    if (yes) {
        worker = query.fieldByName(QStringLiteral("w_id")).asInteger();
        dm.DelSmena.setSql({QStringLiteral("delete from accounts_dep.smena where id=") +
                            query.fieldByName(QStringLiteral("id")).asString()});
        dm.DelSmena.execute();
    }
    query.close();
    query.open();
    if (!yes)
        return;
    const int hours = dayHours(dm, worker, CurrentSmena, date);
    dm.H_Tabel_ins.setSql(
        {QStringLiteral("update accounts_dep.h_tabel set d") + QString::number(date.day()) + "=" +
         QString::number(hours) + " where w_id=" + QString::number(worker) + " and smena=" +
         QString::number(CurrentSmena) + " and month=" + QString::number(date.month()) +
         " and year=" + QString::number(date.year())});
    dm.H_Tabel_ins.execute();
}

void TForm1::toggleAcceptance()
{
    if (AccessCode == foremanAccessCode)
        return;
    db::Dataset& query = currentShiftQuery();
    ShiftQuery = &query;
    if (query.isEmpty())
        return;
    const QString mark = query.fieldByName(QStringLiteral("ok")).asString();
    const bool accepted = mark == QStringLiteral("да") || mark == QLatin1String("ok");
    updtOK->setParam(QStringLiteral("ok"), accepted ? QStringLiteral("no") : QStringLiteral("ok"));
    updtOK->setParam(QStringLiteral("id"), query.fieldByName(QStringLiteral("id")).asInteger());
    updtOK->execute();
    const int remembered = query.recNo();
    query.close();
    query.open();
    query.setRecNo(remembered);
}
