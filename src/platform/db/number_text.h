#pragma once

#include <QString>

// Numbers as the program shows them and as it writes them into SQL text.
namespace db
{

// Rounded to 4 decimals, ties to the even neighbour.
double roundTo4(double value);

// General number text: at most 15 significant digits, no trailing zeros, the
// workstation's decimal separator ("31,5").
QString numberText(double value);

// The same text as SQL needs it: "." as the separator ("31.5").
QString sqlNumberText(double value);

} // namespace db
