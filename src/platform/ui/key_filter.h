#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

namespace ui
{

// Lets through only typed characters that pass the test, and Backspace; every
// other typed character is discarded. Keys that type nothing (arrows, Tab,
// Enter) keep their usual meaning.
class KeyFilter : public QObject
{
public:
    KeyFilter(QLineEdit* field, std::function<bool(QChar)> accepts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QChar)> accepts_;
};

// The numbers-only fields: the digits 0 to 9 and Backspace when typed, and at
// most maxDigits digits whatever the way in (typing, paste, drop): a text that
// is not all digits is refused as a whole.
void acceptDigitsOnly(QLineEdit* field, int maxDigits);

} // namespace ui
