/*
 * Sets the process-wide default locale that the rest of the program formats with.
 */
#include "platform/ui/conventions.h"

#include <QLocale>

namespace ui
{

void applyPlantConventions()
{
    QLocale russian(QLocale::Russian, QLocale::Russia);
    // Numbers then print without thousands separators.
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(russian);
}

} // namespace ui
