#pragma once

#include "platform/ui/host.h"

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

// The simulated user. Installed for the lifetime of the object: it records
// every message box, answers questions from a queue, and plays a script in
// each modal window shown, then closes the window.
class ScriptedHost : public ui::Host
{
public:
    struct Message {
        QString text;
        QString caption;
        ui::Icon icon;
        ui::Buttons buttons;
    };

    ScriptedHost();
    ~ScriptedHost() override;

    // The answer to the next question; without one a question is answered No
    // (or Cancel, or OK, whichever the box offers first).
    void answer(ui::Button button) { answers_.push_back(button); }

    // What the user does the next time a window of type W is shown modally.
    template <typename W> void onShow(std::function<void(W&)> script)
    {
        scripts_.push_back({[](QDialog& window) { return dynamic_cast<W*>(&window) != nullptr; },
                            [script](QDialog& window) { script(dynamic_cast<W&>(window)); }});
    }

    std::vector<Message> messages;
    // Class names of the windows shown modally, in order.
    std::vector<QString> shown;

    // The texts of the recorded messages.
    std::vector<QString> texts() const;

    void endProgram() override { ++endRequests; }

    // Runs while a message box is open, as if time passed before the user closed it.
    std::function<void(const Message&)> whileMessageOpen;

    // How often the program was asked to end.
    int endRequests = 0;

    ui::Button message(const QString& text, const QString& caption, ui::Icon icon,
                       ui::Buttons buttons) override;

protected:
    int runModal(QDialog& window) override;
    void showWindow(QWidget& window) override;

private:
    std::deque<ui::Button> answers_;
    struct Script {
        std::function<bool(QDialog&)> matches;
        std::function<void(QDialog&)> run;
    };
    std::deque<Script> scripts_;
};
