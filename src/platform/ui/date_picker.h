#pragma once

#include <QDateEdit>

namespace ui
{

// A date field with a drop-down calendar. Typing alone confirms nothing: the
// date counts as chosen when the calendar closes or Enter is pressed.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

signals:
    void dateConfirmed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
