#pragma once

#include <QApplication>

namespace ui
{

// The last line of defence: an exception that a handler let through is shown
// in the standard error box instead of reaching Qt's event loop.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace ui
