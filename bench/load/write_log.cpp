/*
 * Turns a LoggedWrite into one space-separated line and back, and reads the monotonic clock that
 * stamps the writes. toLine writes 17 fixed fields followed by the error message. fromLine parses
 * those fields by position, looking kinds and outcomes up in word lists whose order must match the
 * enums.
 */
#include "write_log.h"

#include <QStringList>
#include <chrono>
#include <stdexcept>

namespace load
{

namespace
{

// Both lists are indexed by the enum values, so reordering WriteKind or Outcome without reordering
// these lists would mislabel every line.
const QStringList kindNames{"add", "change", "remove", "accept", "rebuild"};
const QStringList outcomeNames{"written", "duplicate", "missing", "too-many-hours", "failed"};

int indexIn(const QStringList& names, const QString& name)
{
    const int index = int(names.indexOf(name));
    // An unknown word throws rather than mapping to a default, so a damaged line stops the read.
    if (index < 0)
        throw std::runtime_error("unknown log word " + name.toStdString());
    return index;
}

// The fields before the error message, which takes the rest of the line.
constexpr int fieldCount = 17;

} // namespace

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString kindName(WriteKind kind)
{
    return kindNames.at(int(kind));
}

QString outcomeName(Outcome outcome)
{
    return outcomeNames.at(int(outcome));
}

QString toLine(const LoggedWrite& w)
{
    const journal::RecordValues& v = w.values;
    QString error = w.error;
    // Line breaks become spaces so that the write stays on one line. Spaces need no escaping
    // because the message is the last field.
    error.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QStringList{kindName(w.kind),
                       outcomeName(w.outcome),
                       QString::number(w.startNs),
                       QString::number(w.endNs),
                       QString::number(w.recordId),
                       QString::number(v.workerId),
                       QString::number(v.productId),
                       QString::number(v.operationId),
                       QString::number(v.unitPrice, 'g', 17),
                       QString::number(v.quantity),
                       QString::number(v.rejects),
                       QString::number(v.hours),
                       QString::number(v.colour),
                       v.date.toString(Qt::ISODate),
                       QString::number(v.shift),
                       QString::number(int(w.accepted)),
                       w.seenVersion.isEmpty() ? QStringLiteral("-") : w.seenVersion,
                       error}
        .join(QLatin1Char(' '));
}

LoggedWrite fromLine(const QString& line)
{
    const QStringList fields = line.split(QLatin1Char(' '));
    // A line needs at least 18 tokens: even an empty message leaves a trailing empty token after
    // the split.
    if (fields.size() < fieldCount + 1)
        throw std::runtime_error("short log line: " + line.toStdString());
    LoggedWrite w;
    w.kind = WriteKind(indexIn(kindNames, fields[0]));
    w.outcome = Outcome(indexIn(outcomeNames, fields[1]));
    w.startNs = fields[2].toLongLong();
    w.endNs = fields[3].toLongLong();
    w.recordId = fields[4].toInt();
    journal::RecordValues& v = w.values;
    v.workerId = fields[5].toInt();
    v.productId = fields[6].toInt();
    v.operationId = fields[7].toInt();
    v.unitPrice = fields[8].toDouble();
    v.quantity = fields[9].toInt();
    v.rejects = fields[10].toInt();
    v.hours = fields[11].toInt();
    v.colour = fields[12].toInt();
    v.date = QDate::fromString(fields[13], Qt::ISODate);
    v.shift = fields[14].toInt();
    w.accepted = fields[15] == QLatin1String("1");
    if (fields[16] != QLatin1String("-"))
        w.seenVersion = fields[16];
    // Every token from field 17 on is joined again, which restores the spaces inside the message.
    w.error = fields.mid(fieldCount).join(QLatin1Char(' '));
    return w;
}

} // namespace load
