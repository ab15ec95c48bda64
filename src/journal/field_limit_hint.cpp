/*
 * Checks each key press on a number field against a digit count and a maximum by predicting the
 * text the digit would produce.
 */
#include "journal/field_limit_hint.h"

#include "journal/record_fields.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace journal
{

FieldLimitHint::FieldLimitHint(QLineEdit* field, QLabel* hint, int maxDigits, int maximum)
    : QObject(field), field_(field), hint_(hint), maxDigits_(maxDigits), maximum_(maximum)
{
    // The hint object is the field's child, so it is deleted with the field.
    field->installEventFilter(this);
}

QString FieldLimitHint::textAfterKey(const QString& typed) const
{
    QString text = field_->text();
    int at = field_->cursorPosition();
    // A selection is replaced by the digit: "1234" with "23" selected and "9" typed predicts
    // "194".
    if (field_->hasSelectedText()) {
        at = field_->selectionStart();
        text.remove(at, field_->selectedText().size());
    }
    return text.insert(at, typed);
}

bool FieldLimitHint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    const bool digit =
        typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9');
    if (!digit) {
        // Other keys are the key filter's; Backspace and Delete make room again.
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
            hint_->clear();
        return false;
    }
    const QString after = textAfterKey(typed);
    // With 3 digits and a maximum of 500, typing "5" before "49" predicts "549", which is refused.
    if (after.size() > maxDigits_ || after.toLongLong() > maximum_) {
        hint_->setText(QStringLiteral("не больше ") + record_fields::grouped(maximum_));
        // Returning true swallows the key, so the field never receives the digit.
        return true;
    }
    hint_->clear();
    return false;
}

} // namespace journal
