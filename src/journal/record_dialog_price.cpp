// The prices of the production record dialog: the record's price follows the
// dialog's own date, day-off state and operation; "Сумма" follows the pieces.
#include "app/data_module.h"
#include "app/forms.h"
#include "journal/journal_window.h"
#include "journal/record_amount.h"
#include "journal/record_dialog.h"
#include "platform/db/error.h"
#include "platform/db/number_text.h"
#include "refdata/record_price.h"

#include <QSignalBlocker>
#include <QSqlQuery>

using db::numberText;
using db::roundTo4;

void TForm11::prepare(const QDate& date, int shift, bool dayOff, std::optional<double> storedPrice)
{
    {
        const QSignalBlocker dateSilent(datePicker);
        const QSignalBlocker dayOffSilent(dayOffBox);
        datePicker->setDate(date);
        dayOffBox->setChecked(dayOff);
    }
    shift_ = shift;
    pickedBasePrice_.reset();
    storedPrice_ = storedPrice;
    for (QLabel* hint : {quantityHint, hoursHint, colourHint, rejectsHint})
        hint->clear();
    refreshPrices();
}

// A date chosen in the dialog is a day off by the journal's own rule; a
// holiday is ticked by hand afterwards.
void TForm11::chooseDate()
{
    {
        const QSignalBlocker dayOffSilent(dayOffBox);
        dayOffBox->setChecked(isWeekend(datePicker->date()));
    }
    repriceRecord();
}

std::optional<double> TForm11::basePrice() const
{
    if (pickedBasePrice_)
        return pickedBasePrice_;
    QSqlQuery query = forms().DataModule6->ADO_DB.run(
        QStringLiteral("select min(price) from accounts_dep.norm where o_id=:o_id"),
        {{QStringLiteral("o_id"), db::ParamType::Integer, o_id}});
    if (!query.next() || query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toDouble();
}

void TForm11::repriceRecord()
{
    // Before the operation is picked there is nothing to price.
    if (operationEdit->text().trimmed().isEmpty() || o_id == 0)
        return;
    // An operation left without steps elsewhere has no price; saving then asks about 0.
    const std::optional<double> base = basePrice();
    basePriceEdit->setText(base ? numberText(roundTo4(*base)) : QString());
    RecordPrice = recordPrice(base.value_or(0), dayOffBox->isChecked(), shift_);
    refreshPrices();
}

void TForm11::refreshPrices()
{
    sumEdit->clear();
    // A new record has no price until its operation is picked.
    if (operationEdit->text().trimmed().isEmpty()) {
        finalPriceEdit->clear();
        basePriceEdit->clear();
        return;
    }
    finalPriceEdit->setText(numberText(roundTo4(RecordPrice)));
    // Empty or unreadable pieces, or more rejects than pieces, leave the sum
    // empty; the save names the field.
    const std::optional<db::Decimal> quantity = db::Decimal::parse(quantityEdit->text());
    const std::optional<db::Decimal> rejects = rejectsEdit->text().trimmed().isEmpty()
                                                   ? db::Decimal()
                                                   : db::Decimal::parse(rejectsEdit->text());
    if (!quantity || !rejects || *quantity < *rejects)
        return;
    try {
        sumEdit->setText(
            journal::moneyText(journal::recordAmount(RecordPrice, *quantity, *rejects)));
    } catch (const db::Error&) {
        // An amount past the exact range (about 92 billion) is left empty while typing.
    }
}
