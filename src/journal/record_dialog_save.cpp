// The save of the production record dialog: checks, the duplicate test, the
// insert or update, the journal's refresh and the time sheet cell.
#include "app/data_module.h"
#include "app/forms.h"
#include "app/operation_text.h"
#include "journal/day_hours.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "journal/record_numbers.h"
#include "platform/db/number_text.h"
#include "platform/db/sql_text.h"
#include "platform/ui/host.h"

using namespace record_numbers;
using db::roundTo4;
using db::sqlNumberText;

bool TForm11::fieldsComplete() const
{
    const auto filled = [](const QLineEdit* field) { return !field->text().trimmed().isEmpty(); };
    return filled(workerEdit) && filled(operationEdit) && filled(quantityEdit) &&
           filled(rejectsEdit) &&
           (!isPaintOperation(operationEdit->text()) || filled(colourEdit)) && filled(hoursEdit) &&
           // A record always names a picked worker and a picked operation.
           w_id != 0 && o_id != 0 && i_id != 0;
}

QString TForm11::duplicateStatement(int shift, int colour) const
{
    QString sql = QStringLiteral("select count(id) as cnt from accounts_dep.SMENA where w_id=") +
                  QString::number(w_id) + QStringLiteral(" and o_id=") + QString::number(o_id) +
                  QStringLiteral(" and i_id=") + QString::number(i_id) +
                  QStringLiteral(" and data=to_date('") + db::dateText(datePicker->date()) +
                  QStringLiteral("', 'DD.MM.YYYY') and smena=") + QString::number(shift);
    if (Tag != 1)
        sql += QStringLiteral(" and id<>") +
               forms().Form1->ShiftQuery->fieldByName(QStringLiteral("id")).asString();
    return sql + QStringLiteral(" and color=") + QString::number(colour);
}

QString TForm11::writeStatement(int shift, int colour, const QString& priceText) const
{
    const QString worker = QString::number(w_id);
    const QString product = QString::number(i_id);
    const QString operation = QString::number(o_id);
    const QString quantity = quantityEdit->text().trimmed();
    const QString rejects = rejectsEdit->text().trimmed();
    const QString hours = hoursEdit->text().trimmed();
    const QString date = db::dateText(datePicker->date());
    const QString today = db::dateText(QDate::currentDate());
    if (Tag == 1)
        return QStringLiteral("insert into accounts_dep.SMENA(w_id, i_id, o_id, cena, kol_vo, "
                              "brak, data, smena, color, time, vvod,ok, prize, id_doc, "
                              "id_doc_item, f_gds_qty_use, id_gds_use, id_cons_use) values(") +
               worker + ", " + product + ", " + operation + ", " + priceText + "," + quantity +
               ", " + rejects + ", to_date('" + date + "', 'DD.MM.YYYY HH24:MI:SS'), " +
               QString::number(shift) + ", " + QString::number(colour) + ", " + hours + ", '" +
               today + "', '" + QStringLiteral("no") + "', 0, " + "0" + ", " + "0" + ", " + "0" +
               ", " + "0" + ", " + "0" + ")";
    return QStringLiteral("update accounts_dep.SMENA set w_id=") + worker + ", i_id=" + product +
           ", o_id=" + operation + ", cena=" + priceText + ", kol_vo=" + quantity +
           ", brak=" + rejects + ", data=to_date('" + date +
           "', 'DD.MM.YYYY'), smena=" + QString::number(shift) +
           ", color=" + QString::number(colour) + ", time=" + hours + ", vvod='" + today +
           "', prize=0, id_doc=" + "0" + ", id_doc_item=" + "0" + ", f_gds_qty_use=" + "0" +
           ", id_gds_use=" + "0" + ", id_cons_use=" + "0" +
           " where id=" + forms().Form1->ShiftQuery->fieldByName(QStringLiteral("id")).asString();
}

void TForm11::saveRecord()
{
    if (!fieldsComplete()) {
        ui::showError(QStringLiteral("Все поля должны быть заполнены!"));
        return;
    }
    // Overlong numbers are refused here, before anything is written.
    toWholeNumber(hoursEdit->text());
    toWholeNumber(rejectsEdit->text(),
                  std::numeric_limits<qint16>::max()); // rejects are a small integer

    TForm1& journal = *forms().Form1;
    TDataModule6& dm = *forms().DataModule6;
    const QString priceText = sqlNumberText(roundTo4(RecordPrice));
    const int shift = journal.CurrentSmena;
    db::Dataset& shiftQuery = dm.smenaQuery(shift);
    const QString colourText = colourEdit->text().trimmed();
    const int colour = colourText.isEmpty() ? 0 : toWholeNumber(colourText);

    if (dm.CheckCount(duplicateStatement(shift, colour),
                      QStringLiteral("Позиция с такими параметрами уже заведена!")))
        return;
    SmenaIU->setSql({writeStatement(shift, colour, priceText)});
    SmenaIU->execute();

    refreshJournal(shiftQuery);
    for (int sheet = 1; sheet <= 3; ++sheet)
        dm.hTabelQuery(sheet).close();
    updateTimesheetCell(shift);
    clearFields();
    accept();
}

void TForm11::refreshJournal(db::Dataset& shiftQuery)
{
    const int remembered = shiftQuery.recNo();
    shiftQuery.close();
    shiftQuery.open();
    // Fewer rows than before leave the cursor on the last one.
    if (shiftQuery.recordCount() >= 1 && remembered >= 1)
        shiftQuery.setRecNo(remembered);
}

void TForm11::updateTimesheetCell(int shift)
{
    TDataModule6& dm = *forms().DataModule6;
    const QDate date = datePicker->date();
    const QString worker = QString::number(w_id);
    const QString key = QStringLiteral(" and smena=") + QString::number(shift) +
                        QStringLiteral(" and month=") + QString::number(date.month()) +
                        QStringLiteral(" and year=") + QString::number(date.year());

    dm.Control.close();
    dm.Control.setSql(
        {QStringLiteral("select count(w_id) as cnt from accounts_dep.h_tabel where w_id=") +
         worker + key});
    dm.Control.open();
    const int rows = dm.Control.fieldByName(QStringLiteral("cnt")).asInteger();
    dm.Control.close();

    const int hours = dayHours(dm, w_id, shift, date);
    const QString day = QString::number(date.day());
    if (rows != 0)
        dm.H_Tabel_ins.setSql({QStringLiteral("update accounts_dep.h_tabel set d") + day + "=" +
                               QString::number(hours) + " where w_id=" + worker + key});
    else
        dm.H_Tabel_ins.setSql(
            {QStringLiteral("insert into accounts_dep.h_tabel(smena, w_id, month, year, d") + day +
             ") " + "values(" + QString::number(shift) + ", " + worker + ", " +
             QString::number(date.month()) + ", " + QString::number(date.year()) + ", " +
             QString::number(hours) + ")"});
    dm.H_Tabel_ins.execute();
}

void TForm11::clearFields()
{
    for (QLineEdit* field : {workerEdit, operationEdit, quantityEdit, rejectsEdit, colourEdit,
                             hoursEdit, finalPriceEdit, basePriceEdit, sumEdit})
        field->clear();
}
