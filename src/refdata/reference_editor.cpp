#include "refdata/reference_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/db/dataset.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/guard.h"
#include "refdata/row_gone.h"

#include <QVBoxLayout>

ReferenceEditor::ReferenceEditor(const QString& groupCaption)
{
    fieldsBox = new QGroupBox(groupCaption);
    fields_ = new QFormLayout(fieldsBox);
    const ui::DialogButtons buttons =
        ui::dialogButtons(*this, QStringLiteral("Записать"), QStringLiteral("Отмена"));
    saveButton = buttons.confirm;
    cancelButton = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldsBox);
    layout->addLayout(buttons.row);
    setMinimumWidth(420);

    ui::connectGuarded(saveButton, &QPushButton::clicked, this, [this] { saveRow(); });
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

void appendListRow(db::Dataset& list, const std::function<void()>& fill)
{
    list.append();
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

bool updateListRow(db::Dataset& list, const QString& table, int id,
                   const QVector<QPair<QString, QVariant>>& values)
{
    QStringList assignments;
    QStringList names;
    for (const auto& [column, value] : values) {
        assignments << column + QStringLiteral(" = :") + column;
        names << column;
    }
    names << QStringLiteral("id");
    db::Parameters params;
    params.resetNames(names);
    for (const auto& [column, value] : values)
        params.setValue(column, value);
    params.setValue(QStringLiteral("id"), id);
    const int touched = forms().DataModule6->ADO_DB.execute(
        QStringLiteral("update %1 set %2 where id = :id").arg(table, assignments.join(", ")),
        params);
    list.close();
    list.open();
    if (touched == 0)
        reportRowGone();
    return touched > 0;
}
