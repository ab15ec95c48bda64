#include "refdata/reference_editor.h"

#include "platform/db/dataset.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/guard.h"

#include <QVBoxLayout>

ReferenceEditor::ReferenceEditor(const QString& groupCaption)
{
    GroupBox1 = new QGroupBox(groupCaption);
    fields_ = new QFormLayout(GroupBox1);
    const ui::DialogButtons buttons =
        ui::dialogButtons(*this, QStringLiteral("Записать"), QStringLiteral("Отмена"));
    Button1 = buttons.confirm;
    Button2 = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons.row);
    setMinimumWidth(420);

    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void ReferenceEditor::addField(const QString& label, QWidget* field)
{
    fields_->addRow(label, field);
    if (!firstFocus_)
        firstFocus_ = field;
}

void ReferenceEditor::addField(QWidget* label, QWidget* field)
{
    fields_->addRow(label, field);
    if (!firstFocus_)
        firstFocus_ = field;
}

void ReferenceEditor::FormActivate()
{
    if (firstFocus_)
        firstFocus_->setFocus();
}

bool refuseEmptyFields(std::initializer_list<QString> texts)
{
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty()) {
            ui::showError(QStringLiteral("Все поля должны быть заполнены!"));
            return true;
        }
    }
    return false;
}

void storeListRow(db::Dataset& list, bool adding, const std::function<void()>& fill)
{
    if (adding)
        list.append();
    else
        list.edit();
    try {
        fill();
        list.post();
    } catch (...) {
        list.cancel();
        throw;
    }
    list.close();
    list.open();
}
