/*
 * Implements Host's shared part: a stack of open modal dialogs and the main window, with an
 * activation call at each change. host() returns an installed host or else a static
 * ApplicationHost.
 */
#include "platform/ui/host.h"

#include "platform/ui/application_host.h"
#include "platform/ui/guard.h"

#include <QDialog>
#include <QScopeGuard>
#include <algorithm>

namespace ui
{

namespace
{

Host* installedHost = nullptr;

} // namespace

int Host::showModal(QDialog& window)
{
    int result = 0;
    stack_.push_back(&window);
    {
        // The window leaves the stack however its modal run ends.
        const auto popWindow =
            qScopeGuard([&] { stack_.erase(std::find(stack_.begin(), stack_.end(), &window)); });
        activate(window);
        result = runModal(window);
    }
    // After the dialog closes, the new top dialog is activated again; when the stack is empty the
    // main window is not reactivated.
    if (!stack_.empty())
        activate(*stack_.back());
    return result;
}

void Host::showMain(QWidget& window)
{
    main_ = &window;
    showWindow(window);
    activate(window);
}

QWidget* Host::topWindow() const
{
    if (!stack_.empty())
        return stack_.back();
    return main_;
}

void Host::activate(QWidget& window)
{
    // FormActivate runs guarded, so an error in it shows a box and cannot skip the stack pop in
    // showModal.
    if (auto* activatable = dynamic_cast<Activatable*>(&window))
        runGuarded([&] { activatable->FormActivate(); });
}

Host& host()
{
    static ApplicationHost applicationHost;
    return installedHost ? *installedHost : applicationHost;
}

void setHost(Host* host)
{
    installedHost = host;
}

void showError(const QString& text)
{
    host().message(text, QStringLiteral("Ошибка"), Icon::Stop, Ok);
}

bool confirmDeletion(const QString& text)
{
    return host().message(text, QStringLiteral("Удаление"), Icon::Question, Yes | No) == Yes;
}

} // namespace ui
