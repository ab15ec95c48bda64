/*
 * Builds the shared editor dialog: a group box of labelled fields above "Записать" and "Отмена",
 * with saveRow run guarded when "Записать" is clicked. The free functions below serve saveRow
 * implementations. refuseEmptyFields is the first check, appendListRow handles add mode and
 * writeChange handles change mode.
 */
#include "refdata/reference_editor.h"

#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/guard.h"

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

    // Only "Записать" is connected here. Closing the dialog is left to the button helper and to
    // the saveRow implementations.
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

void ReferenceEditor::addField(const QString& label, QLayout* row)
{
    fields_->addRow(label, row);
}

void ReferenceEditor::addField(QWidget* label, QLayout* row)
{
    fields_->addRow(label, row);
}

void ReferenceEditor::FormActivate()
{
    // When no widget field was added, nothing takes the focus.
    if (firstFocus_)
        firstFocus_->setFocus();
}

bool refuseEmptyFields(std::initializer_list<QString> texts)
{
    for (const QString& text : texts) {
        // The check stops at the first blank text, so the message is shown only once.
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
    // If fill or post throws, the appended row is cancelled and the exception passed on, so the
    // query is not re-read. On success the close and open re-read it.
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

bool ReferenceEditor::writeChange(db::Command& update, const BookRows& book, db::Dataset& list)
{
    // writeSeenRow returns a refusal text when the database no longer holds the row as Seen
    // recorded it. An empty result means the change was written.
    const std::optional<QString> refusal = writeSeenRow(update.connection(), book, Seen, update);
    if (!refusal)
        return true;
    list.close();
    list.open();
    ui::showError(*refusal);
    reject();
    return false;
}
