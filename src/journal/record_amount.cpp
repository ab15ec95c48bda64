/*
 * Prices a production record in exact decimals and formats money amounts with two decimals.
 */
#include "journal/record_amount.h"

#include "platform/db/number_mask.h"
#include "platform/db/number_text.h"

namespace journal
{

db::Decimal recordAmount(double unitPrice, const db::Decimal& quantity, const db::Decimal& rejects)
{
    const db::Decimal storedPrice = db::Decimal::fromDouble(db::roundTo4(unitPrice)).rounded(4);
    // For example, price 1.2346, 10 pieces and 2 rejects give 8 × 1.2346 = 9.8768, kept as 9.88.
    return (storedPrice * (quantity - rejects)).rounded(2);
}

QString moneyText(const db::Decimal& amount)
{
    return db::maskedNumber(amount, QStringLiteral("#0.00"));
}

} // namespace journal
