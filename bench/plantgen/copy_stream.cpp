/*
 * Builds a psql script in one in-memory string and writes it to the FILE in large chunks.
 * Statements and comments go in directly. A COPY block opens with beginCopy, takes rows as chained
 * field or null calls each closed by endRow, and closes with endCopy. rowStarted_ decides where
 * tabs go, and a finished row that pushes the buffer past 1 MiB triggers a flush.
 */
#include "copy_stream.h"

#include <charconv>
#include <stdexcept>

namespace
{

constexpr std::size_t flushSize = 1 << 20;

} // namespace

CopyStream::~CopyStream()
{
    // Leftover bytes are written here with no error check, so callers run flush() first to learn
    // whether the stream failed.
    if (!buffer_.empty())
        std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
}

void CopyStream::comment(const QString& text)
{
    buffer_ += "-- " + text.toStdString() + '\n';
}

void CopyStream::statement(const QString& sql)
{
    buffer_ += sql.toStdString();
    buffer_ += ";\n";
}

void CopyStream::beginCopy(const QString& tableAndColumns)
{
    buffer_ += "COPY " + tableAndColumns.toStdString() + " FROM STDIN;\n";
}

void CopyStream::separate()
{
    if (rowStarted_)
        buffer_ += '\t';
    rowStarted_ = true;
}

CopyStream& CopyStream::field(long long value)
{
    separate();
    char digits[24];
    // A 64-bit integer needs at most 20 characters, so 24 always suffices.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    buffer_.append(digits, result.ptr);
    return *this;
}

CopyStream& CopyStream::field(double value, int decimals)
{
    separate();
    char digits[64];
    const int length = std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    buffer_.append(digits, static_cast<std::size_t>(length));
    return *this;
}

// Backslash, tab and line breaks would end the field or the row.
CopyStream& CopyStream::field(const QString& text)
{
    separate();
    // Bytes are scanned one at a time; UTF-8 multibyte sequences never contain these ASCII bytes.
    for (const char c : text.toStdString()) {
        switch (c) {
        case '\\':
            buffer_ += "\\\\";
            break;
        case '\t':
            buffer_ += "\\t";
            break;
        case '\n':
            buffer_ += "\\n";
            break;
        case '\r':
            buffer_ += "\\r";
            break;
        default:
            buffer_ += c;
        }
    }
    return *this;
}

CopyStream& CopyStream::field(const char* text)
{
    separate();
    buffer_ += text;
    return *this;
}

CopyStream& CopyStream::field(const QDate& day)
{
    if (day != lastDay_) {
        lastDay_ = day;
        lastDayText_ = day.toString(Qt::ISODate).toStdString();
    }
    return field(lastDayText_.c_str());
}

CopyStream& CopyStream::null()
{
    // Goes through the raw overload so the backslash of COPY's null marker is not doubled.
    return field("\\N");
}

void CopyStream::endRow()
{
    buffer_ += '\n';
    rowStarted_ = false;
    if (buffer_.size() >= flushSize)
        flush();
}

void CopyStream::endCopy()
{
    buffer_ += "\\.\n";
}

void CopyStream::flush()
{
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size() ||
        std::fflush(out_) != 0)
        throw std::runtime_error("cannot write the output");
    buffer_.clear();
}
