/*
 * Reads and guards the non-negative number fields of the reference editors. splitNumber and fits
 * apply the same rule to the save-time readNumber and to the keystroke-time NumberValidator, so
 * anything the validator lets through is either read or refused by the same limits. largestNumber
 * and the message show that limit to the user.
 */
#include "refdata/number_rule.h"

#include "platform/ui/host.h"
#include "platform/ui/limit_hint.h"
#include "refdata/counted_noun.h"

#include <QLineEdit>
#include <QLocale>

namespace
{

struct NumberParts {
    QString whole;
    QString fraction;
    bool hasMark = false;
};

// The digits before and after the one decimal mark, or nothing when the text
// holds anything else.
std::optional<NumberParts> splitNumber(const QString& text)
{
    NumberParts parts;
    for (const QChar c : text) {
        // Both marks count, but a second one of either kind refuses the text: "1,2.3" gives
        // nothing.
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (parts.hasMark)
                return std::nullopt;
            parts.hasMark = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            (parts.hasMark ? parts.fraction : parts.whole) += c;
        } else {
            return std::nullopt;
        }
    }
    return parts;
}

bool fits(const NumberParts& parts, const NumberRule& rule)
{
    // A mark with no digits after it still fits when the rule has decimals, so "12," passes here.
    // With decimals 0, any mark fails.
    return parts.whole.size() <= rule.integerDigits && parts.fraction.size() <= rule.decimals &&
           (rule.decimals > 0 || !parts.hasMark);
}

} // namespace

std::optional<double> readNumber(const QString& text, const NumberRule& rule)
{
    const std::optional<NumberParts> parts = splitNumber(text.trimmed());
    // A lone mark splits into two empty parts and is refused. Otherwise ".5" is parsed as "0.5"
    // and "12," as "12.".
    if (!parts || !fits(*parts, rule) || (parts->whole.isEmpty() && parts->fraction.isEmpty()))
        return std::nullopt;
    return QLocale::c().toDouble((parts->whole.isEmpty() ? QStringLiteral("0") : parts->whole) +
                                 QLatin1Char('.') + parts->fraction);
}

QString largestNumber(const NumberRule& rule)
{
    // For the price rule this gives 15 nines, grouped as "999 999 999 999 999". The mark shown
    // after it is the locale's, not the "." readNumber parses.
    const QString whole = groupedNumber(QString(rule.integerDigits, QLatin1Char('9')).toLongLong());
    if (rule.decimals == 0)
        return whole;
    return whole + QLocale().decimalPoint() + QString(rule.decimals, QLatin1Char('9'));
}

QString numberRuleMessage(const NumberRule& rule)
{
    const QString largest = largestNumber(rule);
    if (rule.decimals == 0)
        return QStringLiteral("Поле «%1» должно содержать целое число от 0 до %2.")
            .arg(rule.field, largest);
    return QStringLiteral("Поле «%1» должно содержать число от 0 до %2, не больше %3 после "
                          "запятой.")
        .arg(rule.field, largest,
             countedNoun(rule.decimals, {QStringLiteral("знака"), QStringLiteral("знаков"),
                                         QStringLiteral("знаков")}));
}

std::optional<double> checkedNumber(const QString& text, const NumberRule& rule)
{
    const std::optional<double> number = readNumber(text, rule);
    if (!number)
        ui::showError(numberRuleMessage(rule));
    return number;
}

NumberValidator::NumberValidator(const NumberRule& rule, QChar decimalMark, QObject* parent)
    : QValidator(parent), rule_(rule), decimalMark_(decimalMark)
{
}

QValidator::State NumberValidator::validate(QString& input, int& pos) const
{
    QString text = input.trimmed();
    // Either mark is rewritten to the field's mark, so "3.5" typed into a field whose mark is ","
    // becomes "3,5".
    text.replace(QLatin1Char('.'), decimalMark_).replace(QLatin1Char(','), decimalMark_);
    const std::optional<NumberParts> parts = splitNumber(text);
    // Invalid refuses the edit outright. A text that fits but is not yet a number, such as "" or
    // ",", is Intermediate so typing can go on.
    if (!parts || !fits(*parts, rule_))
        return Invalid;
    input = text;
    // Trimming can shorten the text, so the cursor is kept within it.
    pos = std::min(pos, static_cast<int>(text.size()));
    return readNumber(text, rule_) ? Acceptable : Intermediate;
}

void holdToRule(QLineEdit* field, const NumberRule& rule, QChar decimalMark, QLabel* hint)
{
    // The field is the validator's parent, so it owns the validator.
    field->setValidator(new NumberValidator(rule, decimalMark, field));
    new ui::LimitHint(field, hint, ui::LimitHint::byValidator(field), largestNumber(rule));
}
