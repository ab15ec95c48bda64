/*
 * Builds and tests the operation text shown to users, "mark; kind; product kind", where naimen 0
 * reads as finished products and any other value as blanks.
 */
#include "app/operation_text.h"

bool isPaintOperation(const QString& operationText)
{
    return operationText.toUpper().contains(QStringLiteral("КРАСКА"));
}

QString operationText(const QString& marka, const QString& vid, int naimen)
{
    return marka.trimmed() + QStringLiteral("; ") + vid.trimmed() + QStringLiteral("; ") +
           (naimen == 0 ? QStringLiteral("Готовая продукция") : QStringLiteral("Заготовки"));
}
