// The save of the production record dialog: the field checks, then the record
// store's one transaction (duplicate check, record, time sheet cells), then the
// journal's refresh.
#include "app/closed_months.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "app/operation_text.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "journal/record_fields.h"
#include "journal/record_store.h"
#include "platform/db/number_text.h"
#include "platform/ui/host.h"

QString TForm11::missingField() const
{
    const auto empty = [](const QLineEdit* field) { return field->text().trimmed().isEmpty(); };
    // A record always names a picked worker and a picked operation.
    if (empty(workerEdit) || w_id == 0)
        return QStringLiteral("ФИО");
    if (empty(operationEdit) || o_id == 0 || i_id == 0)
        return QStringLiteral("Операция");
    if (empty(quantityEdit))
        return QStringLiteral("Кол-во");
    if (empty(rejectsEdit))
        return QStringLiteral("Брак");
    if (isPaintOperation(operationEdit->text()) && empty(colourEdit))
        return QStringLiteral("Цвет");
    if (empty(hoursEdit))
        return QStringLiteral("Время");
    return QString();
}

journal::RecordValues TForm11::typedValues() const
{
    journal::RecordValues values;
    values.workerId = w_id;
    values.productId = i_id;
    values.operationId = o_id;
    values.unitPrice = RecordPrice;
    values.quantity = record_fields::quantity(quantityEdit->text());
    values.rejects = record_fields::rejects(rejectsEdit->text(), values.quantity);
    values.hours = record_fields::hours(hoursEdit->text());
    values.colour = record_fields::colour(colourEdit->text());
    values.date = datePicker->date();
    values.shift = shift_;
    return values;
}

bool TForm11::repriceConfirmed() const
{
    if (Tag == 1 || !storedPrice_ || db::roundTo4(*storedPrice_) == db::roundTo4(RecordPrice))
        return true;
    return ui::host().message(QStringLiteral("Цена записи изменится: была %1, станет %2. Записать?")
                                  .arg(db::numberText(db::roundTo4(*storedPrice_)),
                                       db::numberText(db::roundTo4(RecordPrice))),
                              QStringLiteral("Подтверждение"), ui::Icon::Question,
                              ui::Yes | ui::No) == ui::Yes;
}

bool TForm11::zeroPriceConfirmed() const
{
    if (db::roundTo4(RecordPrice) != 0)
        return true;
    return ui::host().message(QStringLiteral("Цена операции равна 0. Записать?"),
                              QStringLiteral("Подтверждение"), ui::Icon::Question,
                              ui::Yes | ui::No) == ui::Yes;
}

void TForm11::saveRecord()
{
    const QString missing = missingField();
    if (!missing.isEmpty()) {
        ui::showError(
            QStringLiteral("Все поля должны быть заполнены! Не заполнено поле «%1».").arg(missing));
        return;
    }
    const journal::RecordValues values = typedValues();
    // A record moved into a closed month; one moved out of it was refused on opening.
    if (closed_months::refuseInClosedMonth(forms().DataModule6->ADO_DB, values.date))
        return;
    if (!repriceConfirmed() || !zeroPriceConfirmed())
        return;

    TDataModule6& dm = *forms().DataModule6;
    db::Dataset& shiftQuery = dm.smenaQuery(values.shift);
    journal::RecordStore store(dm.ADO_DB);
    const journal::WriteResult result =
        Tag == 1 ? store.add(values) : store.change(EditedRecord, values);
    if (result == journal::WriteResult::Missing) {
        // What the user changed is no longer there: the list is read again and the
        // dialog closes, so the record is opened anew as it now stands.
        refreshJournal(shiftQuery);
        ui::showError(journal::refusalMessage(result, store));
        reject();
        return;
    }
    if (result != journal::WriteResult::Written) {
        ui::showError(journal::refusalMessage(result, store));
        return;
    }

    refreshJournal(shiftQuery);
    for (int sheet = 1; sheet <= 3; ++sheet)
        dm.hTabelQuery(sheet).close();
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

void TForm11::clearFields()
{
    for (QLineEdit* field : {workerEdit, operationEdit, quantityEdit, rejectsEdit, colourEdit,
                             hoursEdit, finalPriceEdit, basePriceEdit, sumEdit})
        field->clear();
}
