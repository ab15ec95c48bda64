#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

namespace ui
{

// While it lives, the user's input to the program's windows waits: keys,
// clicks and the wheel reach no window, whichever way they come, and are
// delivered in their order once it ends. Painting, timers and everything
// else go on. Work that lets the windows repaint in the middle of a
// transaction uses it, so that no command started meanwhile runs into that
// transaction's locks.
class InputHold : public QObject
{
public:
    InputHold();
    ~InputHold() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::vector<HeldEvent> held_;
};

// Lets the windows repaint and the timers run, holding the user's input
// where it is.
void processEventsButInput();

// Whether the user's input is held now. Work that would open a window or a
// message box waits meanwhile: the user could not answer it.
bool inputHeld();

} // namespace ui
