#include "platform/ui/date_picker.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace ui
{

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The calendar lives in a popup window of its own; its closing is the choice.
    calendarWidget()->window()->installEventFilter(this);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    QDateEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit dateConfirmed();
    }
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched == calendarWidget()->window())
        emit dateConfirmed();
    return QDateEdit::eventFilter(watched, event);
}

} // namespace ui
