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
#include "refdata/operation_list.h"
#include "refdata/worker_list.h"

#include <QFormLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

using db::numberText;
using db::roundTo4;

TForm11::TForm11(QWidget* parent) : QDialog(parent)
{
    buildControls();
    ui::acceptDigitsOnly(quantityEdit, record_fields::quantityDigits);
    ui::acceptDigitsOnly(rejectsEdit, record_fields::quantityDigits);
    ui::acceptDigitsOnly(hoursEdit, record_fields::hoursDigits);
    ui::acceptDigitsOnly(colourEdit, record_fields::colourDigits);
    workerEdit->installEventFilter(this);
    operationEdit->installEventFilter(this);
    ui::connectGuarded(saveButton, &QPushButton::clicked, this, [this] { saveRecord(); });
    ui::connectGuarded(pickWorkerButton, &QPushButton::clicked, this, [this] { pickWorker(); });
    ui::connectGuarded(pickOperationButton, &QPushButton::clicked, this,
                       [this] { pickOperation(); });
    for (QLineEdit* field : {quantityEdit, hoursEdit})
        ui::connectGuarded(field, &QLineEdit::editingFinished, this, [this] { refreshPrices(); });
}

void TForm11::buildControls()
{
    fieldsBox = new QGroupBox(QStringLiteral("Закрыто мастером"));
    workerEdit = ui::readOnlyField();
    pickWorkerButton = ui::pickButton();
    operationEdit = ui::readOnlyField();
    pickOperationButton = ui::pickButton();
    quantityEdit = new QLineEdit;
    hoursEdit = new QLineEdit(QStringLiteral("0"));
    colourEdit = new QLineEdit;
    colourLabel = new QLabel(QStringLiteral("Цвет"));
    datePicker = new ui::DatePicker;
    rejectsEdit = new QLineEdit(QStringLiteral("0"));
    basePriceEdit = ui::readOnlyField();
    finalPriceEdit = ui::readOnlyField();
    sumEdit = ui::readOnlyField();

    auto* form = new QFormLayout(fieldsBox);
    form->addRow(QStringLiteral("ФИО"), ui::withPickButton(workerEdit, pickWorkerButton));
    form->addRow(QStringLiteral("Операция"),
                 ui::withPickButton(operationEdit, pickOperationButton));
    form->addRow(QStringLiteral("Кол-во"), quantityEdit);
    form->addRow(QStringLiteral("Время"), hoursEdit);
    form->addRow(colourLabel, colourEdit);
    form->addRow(QStringLiteral("Дата"), datePicker);
    form->addRow(QStringLiteral("Брак"), rejectsEdit);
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
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));

    setTabOrder(pickWorkerButton, pickOperationButton);
    setTabOrder(pickOperationButton, quantityEdit);
    setTabOrder(quantityEdit, hoursEdit);
    setTabOrder(hoursEdit, colourEdit);
    setTabOrder(colourEdit, datePicker);
    setTabOrder(datePicker, rejectsEdit);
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
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm11::pickWorker()
{
    forms().Form5->pick([this](const PickedWorker& worker) {
        workerEdit->setText(worker.name);
        w_id = worker.id;
    });
}

void TForm11::pickOperation()
{
    // Adding starts on the first operation, changing on the record's own.
    std::optional<int> start;
    if (Tag != 1)
        start = forms().Form1->ShiftQuery->fieldByName(QStringLiteral("o_id")).asInteger();
    const TForm1& journal = *forms().Form1;
    const RecordPriceTerms terms{journal.dayOffBox->isChecked(), journal.CurrentSmena};
    forms().Form4->pick(
        terms,
        [this](const PickedOperation& operation) {
            i_id = operation.productId;
            o_id = operation.id;
            RecordPrice = operation.recordPrice;
            operationEdit->setText(operation.text);
        },
        start);
    updateColourField();
    refreshPrices();
}

void TForm11::updateColourField()
{
    const bool paint = isPaintOperation(operationEdit->text());
    if (!paint)
        colourEdit->clear();
    colourEdit->setEnabled(paint);
    colourLabel->setEnabled(paint);
}

void TForm11::refreshPrices()
{
    if (hoursEdit->text().isEmpty())
        hoursEdit->setText(QStringLiteral("0"));
    record_fields::hours(hoursEdit->text());
    if (quantityEdit->text().isEmpty())
        quantityEdit->setText(QStringLiteral("0"));
    finalPriceEdit->setText(numberText(roundTo4(RecordPrice)));
    // Without a pick in this opening the operation list is closed; the base
    // price then stays as the opener set it.
    db::Dataset& oper = forms().DataModule6->Oper;
    if (oper.active())
        basePriceEdit->setText(
            numberText(roundTo4(oper.fieldByName(QStringLiteral("cena")).asFloat())));
    const double quantity = QLocale().toDouble(quantityEdit->text());
    sumEdit->setText(numberText(roundTo4(quantity * RecordPrice)));
}
