/*
 * Turns typed text into an int, allowing surrounding spaces and throwing for non-numbers or values
 * above the maximum.
 */
#include "journal/record_numbers.h"

#include <stdexcept>

namespace record_numbers
{

int toWholeNumber(const QString& text, int maximum)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number > maximum)
        throw std::runtime_error(
            QStringLiteral("«%1» не является допустимым целым числом").arg(text).toStdString());
    return number;
}

} // namespace record_numbers
