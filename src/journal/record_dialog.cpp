#include "journal/record_dialog.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "journal/journal_window.h"
#include "journal/record_numbers.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/form_fields.h"
#include "platform/ui/guard.h"
#include "platform/ui/key_filter.h"
#include "refdata/operation_list.h"
#include "refdata/worker_list.h"

#include <QFormLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace record_numbers;

TForm11::TForm11(QWidget* parent) : QDialog(parent)
{
    buildControls();
    SmenaIU = std::make_unique<db::Command>(forms().DataModule6->ADO_DB);

    for (QLineEdit* field : {Edit3, Edit6, Edit5, Edit4})
        ui::acceptDigitsOnly(field);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ui::connectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    for (QLineEdit* field : {Edit3, Edit6})
        ui::connectGuarded(field, &QLineEdit::editingFinished, this, [this] { RefreshPrices(); });
}

void TForm11::buildControls()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Закрыто мастером"));
    Edit1 = ui::readOnlyField();
    Button3 = ui::pickButton();
    Edit2 = ui::readOnlyField();
    Button4 = ui::pickButton();
    Edit3 = new QLineEdit;
    Edit6 = new QLineEdit(QStringLiteral("0"));
    Edit5 = new QLineEdit;
    LabelColor = new QLabel(QStringLiteral("Цвет"));
    DTimeP = new ui::DatePicker;
    Edit4 = new QLineEdit(QStringLiteral("0"));
    Edit8 = ui::readOnlyField();
    Edit7 = ui::readOnlyField();
    Edit9 = ui::readOnlyField();

    auto* form = new QFormLayout(GroupBox1);
    form->addRow(QStringLiteral("ФИО"), ui::withPickButton(Edit1, Button3));
    form->addRow(QStringLiteral("Операция"), ui::withPickButton(Edit2, Button4));
    form->addRow(QStringLiteral("Кол-во"), Edit3);
    form->addRow(QStringLiteral("Время"), Edit6);
    form->addRow(LabelColor, Edit5);
    form->addRow(QStringLiteral("Дата"), DTimeP);
    form->addRow(QStringLiteral("Брак"), Edit4);
    form->addRow(QStringLiteral("Цена база"), Edit8);
    form->addRow(QStringLiteral("Цена итог"), Edit7);
    form->addRow(QStringLiteral("Сумма"), Edit9);

    const ui::DialogButtons buttons =
        ui::dialogButtons(*this, QStringLiteral("Запись"), QStringLiteral("Отмена"));
    Button1 = buttons.confirm;
    Button2 = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons.row);
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));

    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Edit3);
    setTabOrder(Edit3, Edit6);
    setTabOrder(Edit6, Edit5);
    setTabOrder(Edit5, DTimeP);
    setTabOrder(DTimeP, Edit4);
    setTabOrder(Edit4, Button1);
    setTabOrder(Button1, Button2);
}

void TForm11::FormActivate()
{
    Button3->setFocus();
}

bool TForm11::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the worker's name or the operation text picks anew.
    if (event->type() == QEvent::MouseButtonPress && (watched == Edit1 || watched == Edit2)) {
        ui::runGuarded([&] { watched == Edit1 ? Button3Click() : Button4Click(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm11::Button3Click()
{
    forms().Form5->showPicking();
}

void TForm11::Button4Click()
{
    // Adding starts on the first operation, changing on the record's own.
    std::optional<int> start;
    if (Tag != 1)
        start = forms().Form1->ShiftQuery->fieldByName(QStringLiteral("o_id")).asInteger();
    forms().Form4->showPicking(start);
    UpdateColorField();
    RefreshPrices();
}

void TForm11::UpdateColorField()
{
    const bool paint = isPaintOperation(Edit2->text());
    if (!paint)
        Edit5->clear();
    Edit5->setEnabled(paint);
    LabelColor->setEnabled(paint);
}

void TForm11::RefreshPrices()
{
    if (Edit6->text().isEmpty())
        Edit6->setText(QStringLiteral("0"));
    toWholeNumber(Edit6->text());
    if (Edit3->text().isEmpty())
        Edit3->setText(QStringLiteral("0"));
    Edit7->setText(numberText(roundTo4(RecordPrice)));
    // Without a pick in this opening the operation list is closed; the base
    // price then stays as the opener set it.
    db::Dataset& oper = forms().DataModule6->Oper;
    if (oper.active())
        Edit8->setText(numberText(roundTo4(oper.fieldByName(QStringLiteral("cena")).asFloat())));
    const double quantity = QLocale().toDouble(Edit3->text());
    Edit9->setText(numberText(roundTo4(quantity * RecordPrice)));
}
