#pragma once

#include <QString>
#include <vector>

class QDialog;
class QWidget;

namespace ui
{

enum class Icon { None, Information, Warning, Stop, Question };

enum Button { NoButton = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8 };
using Buttons = int;

// A window with something to do each time it becomes the active window.
class Activatable
{
public:
    virtual ~Activatable() = default;
    virtual void FormActivate() = 0;
};

// The one door through which windows show message boxes and other windows
// modally. The program uses the application host; tests install a scripted
// host that answers questions and plays the user's part in each window.
//
// The host keeps the stack of modal windows: showing a window activates it,
// and when it closes the window below is activated again. Message boxes
// activate nothing.
class Host
{
public:
    virtual ~Host() = default;

    virtual Button message(const QString& text, const QString& caption, Icon icon,
                           Buttons buttons) = 0;

    // Shows the window modally; returns its result when it has closed.
    int showModal(QDialog& window);

    // Shows the program's main window (not modal) and activates it.
    void showMain(QWidget& window);

    // Asks the program to end: every window's event loop is left.
    virtual void endProgram() = 0;

    // The modal window on top, or nullptr.
    QWidget* topWindow() const;

protected:
    virtual int runModal(QDialog& window) = 0;
    virtual void showWindow(QWidget& window) = 0;
    void activate(QWidget& window);

private:
    std::vector<QDialog*> stack_;
    QWidget* main_ = nullptr;
};

Host& host();
// Installs a host; the caller keeps ownership. Passing nullptr restores the application host.
void setHost(Host* host);

// The standard error box: the text, caption "Ошибка", the stop icon and OK.
void showError(const QString& text);

// A deletion question: the text, caption "Удаление", the question icon, Yes and No.
bool confirmDeletion(const QString& text);

} // namespace ui
