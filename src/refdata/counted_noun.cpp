/*
 * Formats counts for Russian text: the digits are grouped in threes by blanks, and the noun form
 * is chosen by the last one and two digits.
 */
#include "refdata/counted_noun.h"

QString groupedNumber(qint64 number)
{
    QString digits = QString::number(number < 0 ? -number : number);
    // Blanks go in from the right: "1234567" gets one at index 4, then at index 1, giving "1 234
    // 567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

bool takesSingular(qint64 count)
{
    const qint64 n = count < 0 ? -count : count;
    return n % 10 == 1 && n % 100 != 11;
}

QString countedNoun(qint64 count, const NounForms& noun)
{
    const qint64 n = count < 0 ? -count : count;
    const qint64 lastTwo = n % 100;
    const qint64 last = n % 10;
    // For example, 22 ends in 2 and its last two digits are outside 12–14, so it takes the few
    // form; 112 ends in 12, so it takes the many form.
    const QString& form = takesSingular(n)                                             ? noun.one
                          : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? noun.few
                                                                                       : noun.many;
    return groupedNumber(count) + QLatin1Char(' ') + form;
}
