#pragma once

#include "platform/ui/host.h"

#include <QString>
#include <functional>

class QDialog;

namespace bench
{

// The host of a benchmark that drives the program's windows: a window is shown and painted as
// the program would show it, a modal one is closed again at once (after `onModal`, when set),
// and any message box fails the benchmark. Installed for its lifetime.
class WindowHost : public ui::Host
{
public:
    WindowHost();
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    ui::Button message(const QString& text, const QString& caption, ui::Icon icon,
                       ui::Buttons buttons) override;
    void endProgram() override {}

    std::function<void(QDialog&)> onModal;

protected:
    int runModal(QDialog& window) override;
    void showWindow(QWidget& window) override;
};

// The whole main of a benchmark that opens the program's windows: a widget application (drawn
// off screen unless a platform is chosen), the command line with its description and
// --rounds, then the measurement with the rounds asked for; errors end it as runProgram says.
int runWindowBenchmark(int argc, char* argv[], const QString& description,
                       const std::function<int(int rounds)>& measure);

} // namespace bench
