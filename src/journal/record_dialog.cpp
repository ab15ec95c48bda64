/*
 * Builds the production record dialog and handles its worker and operation picks. The constructor
 * lays out the controls. It routes presses on the two read-only name fields through the event
 * filter to the picks. It ties the pieces, date and day-off box to the price code. An operation
 * pick stores the product and operation ids, the base price and the record price, then updates the
 * colour field and the shown prices from the operation text.
 */
#include "journal/record_dialog.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "app/operation_text.h"
#include "journal/journal_window.h"
#include "journal/record_fields.h"
#include "platform/db/number_text.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/form_fields.h"
#include "platform/ui/guard.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/limit_hint.h"
#include "refdata/operation_list.h"
#include "refdata/worker_list.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

using db::numberText;
using db::roundTo4;

namespace
{

// A number field that takes only digits, up to its limit, with its hint beside it.
QHBoxLayout* numberField(QLineEdit* field, QLabel* hint, int maxDigits, int maximum)
{
    ui::acceptDigitsOnly(field, maxDigits);
    new ui::LimitHint(
        field, hint,
        [=](const QString& text) {
            // The digit count alone allows more than the maximum: hours take two digits, so "25"
            // passes the length test but fails 25 ≤ 24.
            return text.size() <= maxDigits && text.toLongLong() <= maximum;
        },
        record_fields::grouped(maximum));
    return ui::withLimitHint(field, hint);
}

} // namespace

TForm11::TForm11(QWidget* parent) : QDialog(parent)
{
    buildControls();
    // Mouse presses on the read-only worker and operation fields are caught in eventFilter and
    // open the matching pick.
    workerEdit->installEventFilter(this);
    operationEdit->installEventFilter(this);
    ui::connectGuarded(saveButton, &QPushButton::clicked, this, [this] { saveRecord(); });
    ui::connectGuarded(pickWorkerButton, &QPushButton::clicked, this, [this] { pickWorker(); });
    ui::connectGuarded(pickOperationButton, &QPushButton::clicked, this,
                       [this] { pickOperation(); });
    // "Сумма" follows the pieces at once; the stored price stays.
    for (QLineEdit* field : {quantityEdit, rejectsEdit})
        ui::connectGuarded(field, &QLineEdit::textChanged, this, [this] { refreshPrices(); });
    // The openers set the date and the day-off state without signals (prepare()).
    ui::connectGuarded(datePicker, &QDateEdit::dateChanged, this, [this] { chooseDate(); });
    // Ticking or clearing the box by hand prices the record anew under the day-off rule;
    // chooseDate sets the box silently and reprices on its own.
    ui::connectGuarded(dayOffBox, &QCheckBox::toggled, this, [this] { repriceRecord(); });
}

void TForm11::buildControls()
{
    fieldsBox = new QGroupBox(QStringLiteral("Закрыто мастером"));
    workerEdit = ui::readOnlyField();
    pickWorkerButton = ui::pickButton();
    operationEdit = ui::readOnlyField();
    pickOperationButton = ui::pickButton();
    quantityEdit = new QLineEdit;
    // Hours and rejects start at "0", so missingField flags them only once cleared; quantity
    // starts empty and must be typed.
    hoursEdit = new QLineEdit(QStringLiteral("0"));
    colourEdit = new QLineEdit;
    colourLabel = new QLabel(QStringLiteral("Цвет"));
    datePicker = new ui::DatePicker;
    dayOffBox = new QCheckBox(QStringLiteral("Выходной"));
    rejectsEdit = new QLineEdit(QStringLiteral("0"));
    // Every hint as wide as the longest, so the fields line up.
    const QString widestLimit = record_fields::grouped(record_fields::maxQuantity);
    quantityHint = ui::limitHintLabel(widestLimit);
    hoursHint = ui::limitHintLabel(widestLimit);
    colourHint = ui::limitHintLabel(widestLimit);
    rejectsHint = ui::limitHintLabel(widestLimit);
    basePriceEdit = ui::readOnlyField();
    finalPriceEdit = ui::readOnlyField();
    sumEdit = ui::readOnlyField();

    auto* form = new QFormLayout(fieldsBox);
    form->addRow(QStringLiteral("ФИО"), ui::withPickButton(workerEdit, pickWorkerButton));
    form->addRow(QStringLiteral("Операция"),
                 ui::withPickButton(operationEdit, pickOperationButton));
    using namespace record_fields;
    form->addRow(QStringLiteral("Кол-во"),
                 numberField(quantityEdit, quantityHint, quantityDigits, maxQuantity));
    form->addRow(QStringLiteral("Время"), numberField(hoursEdit, hoursHint, hoursDigits, maxHours));
    // The colour row takes its own label widget so updateColourField can disable it together with
    // the field.
    form->addRow(colourLabel, numberField(colourEdit, colourHint, colourDigits, maxColour));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(datePicker, 1);
    dateRow->addWidget(dayOffBox);
    form->addRow(QStringLiteral("Дата"), dateRow);
    // Rejects share the quantity's digit count and maximum here; the tighter bound, no more than
    // the quantity, is checked on save by record_fields::rejects.
    form->addRow(QStringLiteral("Брак"),
                 numberField(rejectsEdit, rejectsHint, quantityDigits, maxQuantity));
    form->addRow(QStringLiteral("Цена база"), basePriceEdit);
    form->addRow(QStringLiteral("Цена итог"), finalPriceEdit);
    form->addRow(QStringLiteral("Сумма"), sumEdit);

    const ui::DialogButtons buttons =
        ui::dialogButtons(*this, QStringLiteral("Запись"), QStringLiteral("Отмена"));
    saveButton = buttons.confirm;
    cancelButton = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldsBox);
    layout->addLayout(buttons.row);
    // The size is fixed: at least 460 wide, otherwise the layout's preferred size.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));

    // The tab chain follows the rows from the worker's pick button down to "Отмена", matching the
    // focus FormActivate gives.
    setTabOrder(pickWorkerButton, pickOperationButton);
    setTabOrder(pickOperationButton, quantityEdit);
    setTabOrder(quantityEdit, hoursEdit);
    setTabOrder(hoursEdit, colourEdit);
    setTabOrder(colourEdit, datePicker);
    setTabOrder(datePicker, dayOffBox);
    setTabOrder(dayOffBox, rejectsEdit);
    setTabOrder(rejectsEdit, saveButton);
    setTabOrder(saveButton, cancelButton);
}

void TForm11::FormActivate()
{
    pickWorkerButton->setFocus();
}

bool TForm11::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the worker's name or the operation text picks anew.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == workerEdit || watched == operationEdit)) {
        ui::runGuarded([&] { watched == workerEdit ? pickWorker() : pickOperation(); });
        // The press is consumed, so the read-only field gets no mouse handling of its own.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm11::pickWorker()
{
    forms().Form5->pick([this](const PickedWorker& worker) {
        workerEdit->setText(worker.name);
        // Name and id are set together; missingField refuses a name whose id is still 0.
        w_id = worker.id;
    });
}

void TForm11::pickOperation()
{
    // Adding starts on the first operation, changing on the record's own (or the one
    // picked for it since).
    std::optional<int> start;
    if (Tag != 1)
        start = o_id;
    // The price follows the dialog's own day and the record's shift.
    const RecordPriceTerms terms{dayOffBox->isChecked(), shift_};
    forms().Form4->pick(
        terms,
        [this](const PickedOperation& operation) {
            i_id = operation.productId;
            o_id = operation.id;
            // Kept so a later date or day-off change reprices from this price without a query (see
            // basePrice).
            pickedBasePrice_ = operation.basePrice;
            RecordPrice = operation.recordPrice;
            basePriceEdit->setText(numberText(roundTo4(operation.basePrice)));
            operationEdit->setText(operation.text);
        },
        start);
    // These run after the pick call and follow the operation text as it then stands.
    updateColourField();
    refreshPrices();
}

void TForm11::updateColourField()
{
    const bool paint = isPaintOperation(operationEdit->text());
    // A non-paint record keeps no colour; the empty field is saved as 0 by record_fields::colour.
    if (!paint)
        colourEdit->clear();
    colourEdit->setEnabled(paint);
    colourLabel->setEnabled(paint);
}
