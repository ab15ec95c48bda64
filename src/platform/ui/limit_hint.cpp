/*
 * Shows a red "не больше" hint beside a number field when a typed digit would give a text the
 * field refuses. LimitHint filters the field's events: it swallows a refused digit and sets the
 * hint, and a Hide event clears the hint. Any textChanged clears it too. The Takes test comes from
 * the caller or from the field's validator, and two helpers make the label and the row.
 */
#include "platform/ui/limit_hint.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace ui
{

namespace
{

QString hintText(const QString& limit)
{
    return QStringLiteral("не больше ") + limit;
}

} // namespace

LimitHint::LimitHint(QLineEdit* field, QLabel* hint, Takes takes, const QString& limit)
    : QObject(field), field_(field), hint_(hint), takes_(std::move(takes)), text_(hintText(limit))
{
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &LimitHint::clear);
}

LimitHint::Takes LimitHint::byValidator(const QLineEdit* field)
{
    return [field](const QString& text) {
        const QValidator* validator = field->validator();
        QString probe = text;
        // The probe is a copy with the position at its end, since validate may change both; with
        // no validator every text is taken, and an Intermediate text counts as taken.
        int at = static_cast<int>(probe.size());
        return !validator || validator->validate(probe, at) != QValidator::Invalid;
    };
}

QString LimitHint::textAfterKey(const QString& typed) const
{
    QString text = field_->text();
    int at = field_->cursorPosition();
    // The key replaces a selection: text 1234 with 23 selected and 5 typed gives 154.
    if (field_->hasSelectedText()) {
        at = field_->selectionStart();
        text.remove(at, field_->selectedText().size());
    }
    return text.insert(at, typed);
}

void LimitHint::clear()
{
    if (hint_)
        hint_->clear();
}

bool LimitHint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        clear();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Only digits meet a limit; other keys are the field's own filters' to refuse.
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    const bool digit =
        typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9');
    if (!digit || takes_(textAfterKey(typed)))
        return false;
    if (hint_)
        hint_->setText(text_);
    return true;
}

QLabel* limitHintLabel(const QString& widestLimit)
{
    auto* label = new QLabel;
    label->setStyleSheet(QStringLiteral("color: red"));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(hintText(widestLimit)));
    return label;
}

QHBoxLayout* withLimitHint(QLineEdit* field, QLabel* hint)
{
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(hint);
    return row;
}

} // namespace ui
