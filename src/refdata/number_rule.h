#pragma once

#include <QValidator>
#include <optional>

class QLabel;
class QLineEdit;

// What a number field of the reference editors takes: never negative, at most
// integerDigits digits before the decimal mark and decimals after it (0 for a
// whole number). Either "," or "." counts as the decimal mark.
struct NumberRule {
    QString field; // the field's caption, named when a text is refused
    int integerDigits;
    int decimals;
};

// The text, blanks around it aside, as a number when the rule takes it.
std::optional<double> readNumber(const QString& text, const NumberRule& rule);

// The largest number the rule takes, as the user reads it: "999 999 999,9999".
QString largestNumber(const NumberRule& rule);

// Says which number the field takes, naming the field.
QString numberRuleMessage(const NumberRule& rule);

// The number in the text; a text the rule does not take is refused with the
// rule's message.
std::optional<double> checkedNumber(const QString& text, const NumberRule& rule);

// Holds a field to its rule whatever way the text gets in (typing, paste, drop);
// a "." or "," becomes the given decimal mark. Half-typed numbers ("12,", "")
// stay editable; the save reads them with checkedNumber.
class NumberValidator : public QValidator
{
public:
    NumberValidator(const NumberRule& rule, QChar decimalMark, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    NumberRule rule_;
    QChar decimalMark_;
};

// Holds the field to its rule with a NumberValidator; a typed digit past the
// rule is refused with the largest number shown in the hint label.
void holdToRule(QLineEdit* field, const NumberRule& rule, QChar decimalMark, QLabel* hint);
