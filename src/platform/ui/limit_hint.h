#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace ui
{

// Makes a number field's limit visible. A typed digit that would give the
// field a text it does not take is refused, the text typed so far stays, and
// the hint label says "не больше <limit>". The hint goes when the field's text
// changes (the next key taken, Backspace, a text set anew) or the field is
// hidden (its dialog closed, a grid cell's editor closed).
class LimitHint : public QObject
{
public:
    // Whether the field takes the whole text a key would leave in it.
    using Takes = std::function<bool(const QString& text)>;

    LimitHint(QLineEdit* field, QLabel* hint, Takes takes, const QString& limit);

    // The field's own validator as the test: a text it finds invalid is past the limit.
    static Takes byValidator(const QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString textAfterKey(const QString& typed) const;
    void clear();

    QLineEdit* field_;
    QPointer<QLabel> hint_; // may belong to a window that outlives the field
    Takes takes_;
    QString text_;
};

// The hint as a red label, wide enough for the longest of the texts it will
// show ("не больше 9 999 999").
QLabel* limitHintLabel(const QString& widestLimit);

// The field with its hint at its right, as one row of a form.
QHBoxLayout* withLimitHint(QLineEdit* field, QLabel* hint);

} // namespace ui
