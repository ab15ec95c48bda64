#pragma once

#include <QString>
#include <cstdint>

namespace migration
{

// The text of a PostgreSQL array value, "{1,NULL,2.5}", built element by
// element. Numbers are written in the C locale; every text is double-quoted
// with its backslashes and double quotes escaped, so that no character of it
// can end the element or the array.
class ArrayLiteral
{
public:
    ArrayLiteral();

    void addNull();
    void addNumber(std::int32_t value);
    void addReal(double value);
    void addText(const char16_t* text, qsizetype length);

    // The literal with its closing brace; the builder is spent.
    QString finish() &&;

private:
    void startElement();

    QString text_;
};

} // namespace migration
