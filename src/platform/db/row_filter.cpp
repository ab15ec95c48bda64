/*
 * Parses filter text into a list of conditions joined by "and" and tests rows against them. parse
 * moves a FilterReader cursor over the text. For each condition it reads a field name, an "=" or
 * "like" operator and a literal. It also builds the regular expression for like and notes whether
 * an unquoted literal reads as a number. startsWith builds a Prefix condition directly. matches
 * asks the caller's lookup for each field in turn and stops at the first condition that fails.
 */
#include "platform/db/row_filter.h"

#include "platform/db/error.h"

#include <QRegularExpression>

namespace db
{

namespace
{

// The position only moves forward, and every read skips blanks first. A read that fails leaves the
// position just after those blanks, so the next read can try something else at the same spot.
class FilterReader
{
public:
    explicit FilterReader(const QString& text) : s_(text) {}

    void skipBlanks()
    {
        while (pos_ < s_.size() && s_.at(pos_).isSpace())
            ++pos_;
    }
    bool atEnd()
    {
        skipBlanks();
        return pos_ >= s_.size();
    }
    QString identifier()
    {
        skipBlanks();
        const qsizetype start = pos_;
        // Dots count as part of a name, so "t.id" reads as one identifier. An empty result means
        // no name starts here.
        while (pos_ < s_.size() &&
               (s_.at(pos_).isLetterOrNumber() || s_.at(pos_) == '_' || s_.at(pos_) == '.'))
            ++pos_;
        return s_.mid(start, pos_ - start);
    }
    bool keyword(const QString& word)
    {
        skipBlanks();
        if (s_.mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = pos_ + word.size();
        // The word must end here: "likely" does not read as "like".
        if (after < s_.size() && s_.at(after).isLetterOrNumber())
            return false;
        pos_ = after;
        return true;
    }
    bool symbol(QChar c)
    {
        skipBlanks();
        if (pos_ < s_.size() && s_.at(pos_) == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // A quoted literal ('' inside stands for one quote) or a bare word such as a number.
    QString literal(bool& quoted)
    {
        skipBlanks();
        quoted = pos_ < s_.size() && s_.at(pos_) == '\'';
        if (!quoted)
            return identifier();
        QString value;
        ++pos_;
        while (pos_ < s_.size()) {
            if (s_.at(pos_) == '\'') {
                // Two quotes in a row add one quote and the literal goes on, so 'O''Neil' reads as
                // O'Neil.
                if (pos_ + 1 < s_.size() && s_.at(pos_ + 1) == '\'') {
                    value += '\'';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return value;
            }
            value += s_.at(pos_++);
        }
        throw Error(QStringLiteral("Незакрытая кавычка в условии фильтра: %1").arg(s_));
    }

private:
    // Refers to the caller's text, so the reader must not outlive it.
    const QString& s_;
    qsizetype pos_ = 0;
};

// Surrounding spaces are ignored, and the whole remaining text must convert. The number comes back
// through `number`.
bool readsAsNumber(const QString& text, double& number)
{
    bool ok = false;
    number = text.trimmed().toDouble(&ok);
    return ok;
}

// Turns a like pattern into an anchored, case-insensitive regular expression: % becomes .*, _
// becomes . and every other character is escaped. For example, "a_c%" matches "abcdef" but not
// "xabc". DotMatchesEverything lets % span line breaks.
QRegularExpression likePattern(const QString& pattern)
{
    QString expression;
    for (const QChar c : pattern) {
        if (c == '%')
            expression += QLatin1String(".*");
        else if (c == '_')
            expression += '.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

RowFilter RowFilter::parse(const QString& text)
{
    RowFilter filter;
    filter.text_ = text;
    FilterReader reader(text);
    // Empty or blank text gives a filter with no conditions, and such a filter matches every row.
    if (reader.atEnd())
        return filter;
    do {
        Condition condition;
        condition.field = reader.identifier();
        if (condition.field.isEmpty())
            throw Error(QStringLiteral("Неверное условие фильтра: %1").arg(text));
        if (reader.symbol('='))
            condition.op = Op::Equals;
        else if (reader.keyword(QStringLiteral("like")))
            condition.op = Op::Like;
        else
            throw Error(QStringLiteral("Неверное условие фильтра: %1").arg(text));
        bool quoted = false;
        condition.literal = reader.literal(quoted);
        // The pattern is built once here rather than for every row tested.
        if (condition.op == Op::Like)
            condition.pattern = likePattern(condition.literal);
        double unused = 0;
        // An unquoted literal must read as a number: naimen=0 passes, but naimen=abc throws. A
        // quoted literal such as '7' is always compared as text.
        condition.literalIsNumber = !quoted && readsAsNumber(condition.literal, unused);
        if (!quoted && !condition.literalIsNumber)
            throw Error(QStringLiteral("Неверное условие фильтра: %1").arg(text));
        filter.conditions_.push_back(condition);
    } while (reader.keyword(QStringLiteral("and")));
    // Anything left after the last condition, such as "or x=1", makes the whole filter an error
    // rather than being ignored.
    if (!reader.atEnd())
        throw Error(QStringLiteral("Неверное условие фильтра: %1").arg(text));
    return filter;
}

// Prefix compares with startsWith, so % and _ in the prefix stay literal. Quotes are doubled only
// in the shown text: prefix O'N shows as "fio like 'O''N%'".
RowFilter RowFilter::startsWith(const QString& field, const QString& prefix)
{
    RowFilter filter;
    filter.conditions_.push_back({field, Op::Prefix, prefix, false, {}});
    QString shown = prefix;
    shown.replace('\'', QLatin1String("''"));
    filter.text_ = QStringLiteral("%1 like '%2%'").arg(field, shown);
    return filter;
}

// Conditions are joined by and, and the first one that fails ends the test. A field the lookup
// cannot find throws Error instead of just failing the row.
bool RowFilter::matches(const FieldLookup& lookup) const
{
    for (const Condition& condition : conditions_) {
        QVariant value;
        if (!lookup(condition.field, value))
            throw Error(QStringLiteral("Поле «%1» не найдено").arg(condition.field));
        if (!test(condition, value))
            return false;
    }
    return true;
}

bool RowFilter::test(const Condition& condition, const QVariant& value)
{
    // A null value never matches, whatever the operator.
    if (value.isNull())
        return false;
    const QString text = value.toString();
    switch (condition.op) {
    case Op::Equals: {
        double left = 0;
        // Numbers are compared only when both sides read as numbers, so literal 7 matches "7.0"
        // and " 7 ". Otherwise the texts are compared without regard to case.
        if (condition.literalIsNumber && readsAsNumber(text, left))
            return left == condition.literal.toDouble();
        return text.compare(condition.literal, Qt::CaseInsensitive) == 0;
    }
    case Op::Like:
        return condition.pattern.match(text).hasMatch();
    case Op::Prefix:
        return text.startsWith(condition.literal, Qt::CaseInsensitive);
    }
    return false;
}

} // namespace db
