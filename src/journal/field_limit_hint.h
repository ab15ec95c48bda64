#pragma once

#include <QObject>

class QLabel;
class QLineEdit;

namespace journal
{

// Watches the keys typed into a number field. A digit that would make the
// field longer than its digits or larger than its maximum is refused, the
// text typed so far stays, and the hint next to the field names the limit.
// The next key that is taken clears the hint.
class FieldLimitHint : public QObject
{
public:
    FieldLimitHint(QLineEdit* field, QLabel* hint, int maxDigits, int maximum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString textAfterKey(const QString& typed) const;

    QLineEdit* field_;
    QLabel* hint_;
    int maxDigits_;
    int maximum_;
};

} // namespace journal
