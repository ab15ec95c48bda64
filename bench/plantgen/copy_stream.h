#pragma once

#include <QDate>
#include <QString>
#include <cstdio>
#include <string>

// Writes a psql script to a stream: plain statements and COPY ... FROM STDIN
// blocks in PostgreSQL's text format, one row a line.
class CopyStream
{
public:
    explicit CopyStream(std::FILE* out) : out_(out) {}
    ~CopyStream();
    CopyStream(const CopyStream&) = delete;
    CopyStream& operator=(const CopyStream&) = delete;

    void comment(const QString& text);
    void statement(const QString& sql);

    // Starts a COPY block: "schema.table (column, ...)".
    void beginCopy(const QString& tableAndColumns);
    CopyStream& field(long long value);
    CopyStream& field(double value, int decimals);
    CopyStream& field(const QString& text);
    CopyStream& field(const char* text); // UTF-8 with no backslash, tab or line break
    CopyStream& field(const QDate& day); // ISO form
    CopyStream& null();
    void endRow();
    void endCopy();

    // Writes what is buffered; raises std::runtime_error when the stream failed.
    void flush();

private:
    void separate();

    std::FILE* out_;
    std::string buffer_;
    bool rowStarted_ = false;
    // Rows come in date order, so the last day's text is nearly always the one needed.
    QDate lastDay_;
    std::string lastDayText_;
};
