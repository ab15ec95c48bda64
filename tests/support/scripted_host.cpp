/*
 * Implements the simulated user behind ui::Host. Construction installs the object as the host and
 * destruction removes it. Message boxes are recorded and answered from the queue, or else by the
 * first of No, Cancel and OK that the box offers. Each modal window runs the first queued script
 * whose window type matches, then is hidden, and its result is returned.
 */
#include "scripted_host.h"

#include "platform/ui/guard.h"

ScriptedHost::ScriptedHost()
{
    ui::setHost(this);
}

ScriptedHost::~ScriptedHost()
{
    ui::setHost(nullptr);
}

std::vector<QString> ScriptedHost::texts() const
{
    std::vector<QString> result;
    for (const Message& m : messages)
        result.push_back(m.text);
    return result;
}

ui::Button ScriptedHost::message(const QString& text, const QString& caption, ui::Icon icon,
                                 ui::Buttons buttons)
{
    // The message is pushed before the hook runs, so the hook sees it as messages.back().
    messages.push_back({text, caption, icon, buttons});
    if (whileMessageOpen) {
        // A copy: the hook may replace itself.
        const auto hook = whileMessageOpen;
        hook(messages.back());
    }
    if (!answers_.empty()) {
        const ui::Button answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    for (ui::Button b : {ui::No, ui::Cancel, ui::Ok})
        if (buttons & b)
            return b;
    return ui::Ok;
}

int ScriptedHost::runModal(QDialog& window)
{
    shown.push_back(QString::fromLatin1(window.metaObject()->className()));
    // The result is reset to 0, the rejected result, so a window whose script never accepts it, or
    // which has no script, reads as rejected.
    window.setResult(0);
    window.show();
    for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
        if (!it->matches(window))
            continue;
        // Taken off the queue before it runs: the script may open further windows.
        const Script script = *it;
        scripts_.erase(it);
        ui::runGuarded([&] { script.run(window); });
        break;
    }
    window.hide();
    return window.result();
}

void ScriptedHost::showWindow(QWidget& window)
{
    window.show();
}
