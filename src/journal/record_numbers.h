#pragma once

#include <QString>
#include <limits>

// The numbers typed into the production record dialog.
namespace record_numbers
{

// A whole number typed into a numbers-only field; throws a conversion error
// with a clear message when it is not one or exceeds the maximum.
int toWholeNumber(const QString& text, int maximum = std::numeric_limits<int>::max());

} // namespace record_numbers
