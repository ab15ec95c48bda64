/*
 * Holds user input while any InputHold lives. Each hold installs an application-wide event filter
 * that swallows key, mouse, wheel, context-menu and touch events for widgets and windows, keeping
 * clones of them. On destruction the hold posts the clones back in order. A global counter tells
 * whether any hold is alive.
 */
#include "platform/ui/input_hold.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace ui
{

namespace
{

// Holds alive; only the user-interface thread makes them.
int holds = 0;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

InputHold::InputHold()
{
    QCoreApplication::instance()->installEventFilter(this);
    ++holds;
}

InputHold::~InputHold()
{
    --holds;
    QCoreApplication::instance()->removeEventFilter(this);
    // A receiver deleted meanwhile is skipped, and its clone is freed with the vector.
    for (HeldEvent& held : held_)
        if (held.receiver)
            QCoreApplication::postEvent(held.receiver, held.event.release());
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event)
{
    // Events sent to objects that are neither widgets nor windows pass untouched.
    if (!receiver->isWidgetType() && !receiver->isWindowType())
        return false;
    if (!isUserInput(event->type()))
        return false;
    held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void processEventsButInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool inputHeld()
{
    return holds > 0;
}

} // namespace ui
