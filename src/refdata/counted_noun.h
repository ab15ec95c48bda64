#pragma once

#include <QString>

// A Russian noun in its three forms after a number: 1 запись, 2 записи, 5 записей.
struct NounForms {
    QString one;
    QString few;
    QString many;
};

// The number with its thousands set apart by blanks: "1 234".
QString groupedNumber(qint64 number);

// Whether a number takes the singular: 1, 21, 101, but not 11 or 111.
bool takesSingular(qint64 count);

// The number with its thousands set apart by blanks, then the noun in the form
// the number asks for: "1 234 записи", "21 операция", "11 записей".
QString countedNoun(qint64 count, const NounForms& noun);
