#pragma once

#include "platform/ui/host.h"

namespace ui
{

// The real user: message boxes and modal windows with their own event loops.
class ApplicationHost : public Host
{
public:
    Button message(const QString& text, const QString& caption, Icon icon,
                   Buttons buttons) override;
    void endProgram() override;

protected:
    int runModal(QDialog& window) override;
    void showWindow(QWidget& window) override;
};

} // namespace ui
