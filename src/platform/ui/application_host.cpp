/*
 * Answers the host's requests with real Qt widgets. Message boxes are built from the host's icons
 * and buttons, and the clicked button is mapped back. Modal dialogs run their own event loop,
 * windows are simply shown, and ending the program asks the event loop to quit.
 */
#include "platform/ui/application_host.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace ui
{

namespace
{

// Icon::None, and any value the switch does not name, falls through to no icon.
QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Button ApplicationHost::message(const QString& text, const QString& caption, Icon icon,
                                Buttons buttons)
{
    QWidget* parent = topWindow();
    // A top window that is not visible is not used as the parent; the active window is used
    // instead, and it may be null.
    if (parent && !parent->isVisible())
        parent = QApplication::activeWindow();
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::NoButton, parent);
    // This table pairs each host button with its Qt standard button. The box gets only the buttons
    // the caller asked for, in the table's order.
    const struct {
        Button button;
        QMessageBox::StandardButton standard;
    } known[] = {{Yes, QMessageBox::Yes},
                 {No, QMessageBox::No},
                 {Ok, QMessageBox::Ok},
                 {Cancel, QMessageBox::Cancel}};
    for (const auto& k : known)
        if (buttons & k.button)
            box.addButton(k.standard);
    box.exec();
    // The button that was clicked is mapped back through the same table.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& k : known)
        if (clicked == k.standard)
            return k.button;
    // Closed with Esc or the window's cross: the safe answer.
    return (buttons & No) ? No : (buttons & Cancel) ? Cancel : Ok;
}

void ApplicationHost::endProgram()
{
    // Asks the running event loop to exit with code 0; the call itself returns at once.
    QCoreApplication::exit(0);
}

int ApplicationHost::runModal(QDialog& window)
{
    return window.exec();
}

void ApplicationHost::showWindow(QWidget& window)
{
    window.show();
}

} // namespace ui
