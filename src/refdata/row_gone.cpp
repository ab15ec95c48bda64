/*
 * Shows one fixed error message for a row changed elsewhere.
 */
#include "refdata/row_gone.h"

#include "platform/ui/host.h"

void reportRowGone()
{
    ui::showError(
        QStringLiteral("Запись изменена или удалена на другом рабочем месте. Список перечитан."));
}
