/*
 * Pushes Qt's wait override cursor when made and pops it when destroyed.
 */
#include "platform/ui/wait_cursor.h"

#include <QApplication>

namespace ui
{

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace ui
