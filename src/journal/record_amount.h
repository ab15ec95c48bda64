#pragma once

#include "platform/db/decimal.h"

#include <QString>

// What a production record earns, exactly as the journal's list computes it.
namespace journal
{

// The record's price as stored (4 decimals) times its pieces net of rejects,
// in exact decimals, rounded half up to kopecks once.
db::Decimal recordAmount(double unitPrice, const db::Decimal& quantity, const db::Decimal& rejects);

// Money as the journal shows it: two decimals ("177,60").
QString moneyText(const db::Decimal& amount);

} // namespace journal
