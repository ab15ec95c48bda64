/*
 * Filters typed characters in line edits through a test, and builds the digits-only field from
 * that filter plus a validator that caps the length.
 */
#include "platform/ui/key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace ui
{

KeyFilter::KeyFilter(QLineEdit* field, std::function<bool(QChar)> accepts)
    : QObject(field), accepts_(std::move(accepts))
{
    field->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace)
        return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    for (const QChar c : text)
        if (!accepts_(c))
            return true;
    return false;
}

void acceptDigitsOnly(QLineEdit* field, int maxDigits)
{
    new KeyFilter(field, [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // With maxDigits 4 the pattern is [0-9]{0,4}; the validator checks the whole text, so pasted
    // and dropped text is checked as well as keys.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,%1}").arg(maxDigits));
    field->setValidator(new QRegularExpressionValidator(digits, field));
}

} // namespace ui
