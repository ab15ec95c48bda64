#include "migration/array_literal.h"

#include <charconv>

namespace migration
{

ArrayLiteral::ArrayLiteral() : text_(QStringLiteral("{")) {}

void ArrayLiteral::startElement()
{
    if (text_.size() > 1)
        text_ += QLatin1Char(',');
}

void ArrayLiteral::addNull()
{
    startElement();
    text_ += QLatin1String("NULL");
}

namespace
{

// Appends a number's text, "." before any fraction, without an allocation a value.
template <typename Number> void appendNumber(QString& text, Number value)
{
    char digits[32];
    // With no format given, a double's text is the shortest that reads back the same.
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    text += QLatin1String(digits, written.ptr);
}

} // namespace

void ArrayLiteral::addNumber(std::int32_t value)
{
    startElement();
    appendNumber(text_, value);
}

void ArrayLiteral::addReal(double value)
{
    startElement();
    appendNumber(text_, value);
}

void ArrayLiteral::addText(const char16_t* text, qsizetype length)
{
    startElement();
    text_ += QLatin1Char('"');
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c(text[i]);
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            text_ += QLatin1Char('\\');
        text_ += c;
    }
    text_ += QLatin1Char('"');
}

QString ArrayLiteral::finish() &&
{
    text_ += QLatin1Char('}');
    return std::move(text_);
}

} // namespace migration
