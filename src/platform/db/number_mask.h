#pragma once

#include "platform/db/decimal.h"

#include <QString>

namespace db
{

// A number as a display mask shows it, in the default locale's conventions and
// without thousands separators: "#0" no decimals, "#0.00" two, "#0.000" three;
// each trailing "#" after the zeros adds an optional decimal ("#0.00#": two or
// three). Rounding is half away from zero on the decimal value (2.675 → 2,68).
QString maskedNumber(double number, const QString& mask);
// The same for an exact decimal, rounded on its own digits.
QString maskedNumber(const Decimal& number, const QString& mask);

} // namespace db
