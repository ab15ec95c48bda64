#pragma once

#include <QString>
#include <limits>

// The numbers of a production record as the dialog shows and stores them.
namespace record_numbers
{

// Rounded to 4 decimals, ties to the even neighbour.
double roundTo4(double value);

// General number text: at most 15 significant digits, no trailing zeros, the
// workstation's decimal separator ("31,5").
QString numberText(double value);

// The same text as SQL needs it: "." as the separator ("31.5").
QString sqlNumberText(double value);

// A paint operation is one whose text, upper-cased, contains "КРАСКА".
bool isPaintOperation(const QString& operationText);

// The operation text: mark; kind; product kind.
QString operationText(const QString& marka, const QString& vid, int naimen);

// A whole number typed into a numbers-only field; throws a conversion error
// with a clear message when it is not one or exceeds the maximum.
int toWholeNumber(const QString& text, int maximum = std::numeric_limits<int>::max());

} // namespace record_numbers
