/*
 * Catches whatever a handler throws and shows it through showError; a standard exception's what()
 * text is read as UTF-8.
 */
#include "platform/ui/guard.h"

#include "platform/ui/host.h"

#include <QString>
#include <exception>

namespace ui
{

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Неизвестная ошибка"));
    }
}

} // namespace ui
