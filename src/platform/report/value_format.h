#pragma once

#include "platform/db/decimal.h"

#include <QString>
#include <QVariant>

namespace report
{

// The text of a value as a report prints it, in the default locale's conventions and without
// thousands separators. A null or empty value prints nothing.
//
// Masks format numbers: "#0" no decimals, "#0.00" two, "#0.000" three; each trailing "#" after
// the zeros adds an optional decimal ("#0.00#": two or three). Rounding is half away from zero
// on the decimal value (2.675 → 2,68). A value that is not a number prints unchanged.
//
// Without a mask a value prints in its plain form: numbers with as many decimals as they have,
// dates in the short date form.
QString formatValue(const QVariant& value, const QString& mask = {});
// An exact decimal, such as a total: rounded on its own digits under a mask, otherwise every
// decimal it has and no trailing zeros.
QString formatValue(const db::Decimal& value, const QString& mask = {});

} // namespace report
