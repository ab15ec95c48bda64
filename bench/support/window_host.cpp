/*
 * A ui::Host for benchmarks that shows each window and processes its events instead of waiting for
 * a user, plus a main wrapper for window benchmarks. The constructor installs the object as the
 * host and the destructor removes it.
 */
#include "window_host.h"

#include "command_line.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <stdexcept>

namespace bench
{

WindowHost::WindowHost()
{
    ui::setHost(this);
}

WindowHost::~WindowHost()
{
    ui::setHost(nullptr);
}

ui::Button WindowHost::message(const QString& text, const QString&, ui::Icon, ui::Buttons)
{
    throw std::runtime_error("message shown: " + text.toStdString());
}

int WindowHost::runModal(QDialog& window)
{
    showWindow(window);
    // onModal can inspect the window while it is still shown. The dialog is then hidden and
    // reported as cancelled without waiting.
    if (onModal)
        onModal(window);
    window.hide();
    return QDialog::Rejected;
}

void WindowHost::showWindow(QWidget& window)
{
    window.show();
    // Processing events lets the show and first paint finish inside the measured time.
    QCoreApplication::processEvents();
}

int runWindowBenchmark(int argc, char* argv[], const QString& description,
                       const std::function<int(int rounds)>& measure)
{
    // Off-screen drawing is chosen only when the user has not picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return runProgram([&] {
        QCommandLineParser parser;
        // No extra options are added, and 20 is the default number of rounds.
        return measure(processCommandLine(parser, description, {}, 20));
    });
}

} // namespace bench
