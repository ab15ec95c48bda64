#pragma once

#include <QString>
#include <stdexcept>

namespace xlsx
{

// Every failure of the spreadsheet layer: a bad cell address or sheet, an unwritable file.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace xlsx
