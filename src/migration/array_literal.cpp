#include "migration/array_literal.h"

#include <QLocale>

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

void ArrayLiteral::addNumber(std::int32_t value)
{
    startElement();
    text_ += QString::number(value);
}

void ArrayLiteral::addReal(double value)
{
    startElement();
    // The shortest text that reads back as the same double.
    text_ += QString::number(value, 'g', QLocale::FloatingPointShortest);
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
