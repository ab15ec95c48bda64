#include "window_host.h"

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
    if (onModal)
        onModal(window);
    window.hide();
    return QDialog::Rejected;
}

void WindowHost::showWindow(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
}

} // namespace bench
