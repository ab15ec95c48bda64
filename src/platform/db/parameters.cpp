/*
 * Rewrites a statement's :name parameters into positional ? markers and keeps named parameters
 * that may carry a declared type. parseParameters yields the driver text and the order in which
 * names bind. resetNames rebuilds the list to those names, and boundValue converts each value to
 * its declared type. Names match without regard to case.
 */
#include "platform/db/parameters.h"

#include "platform/db/error.h"

#include <QDateTime>

namespace db
{

namespace
{

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Index just past a quoted run starting at `start` (a doubled quote stays inside).
qsizetype skipQuoted(const QString& s, qsizetype start)
{
    // The opening character, ' or ", is also the closing one; a doubled quote is an escaped quote,
    // so 'it''s' is one run.
    const QChar quote = s.at(start);
    qsizetype i = start + 1;
    while (i < s.size()) {
        if (s.at(i) == quote) {
            if (i + 1 < s.size() && s.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

qsizetype skipComment(const QString& s, qsizetype start)
{
    if (s.at(start + 1) == QLatin1Char('-')) {
        const qsizetype end = s.indexOf(QLatin1Char('\n'), start);
        // A line comment ends at its newline, which is left to be copied as ordinary text.
        return end < 0 ? s.size() : end;
    }
    const qsizetype end = s.indexOf(QLatin1String("*/"), start + 2);
    // An unclosed block comment runs to the end of the text.
    return end < 0 ? s.size() : end + 2;
}

} // namespace

ParsedStatement parseParameters(const QString& statement)
{
    ParsedStatement parsed;
    const QString& s = statement;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        const QChar next = i + 1 < s.size() ? s.at(i + 1) : QChar();
        // Quoted runs and comments are copied whole, so a colon inside them is never taken as a
        // parameter.
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            end = skipQuoted(s, i);
        } else if ((c == QLatin1Char('-') && next == QLatin1Char('-')) ||
                   (c == QLatin1Char('/') && next == QLatin1Char('*'))) {
            end = skipComment(s, i);
        } else if (c == QLatin1Char(':') && next == QLatin1Char(':')) {
            // A :: cast such as x::text is copied as it stands rather than read as the parameter
            // :text.
            end = i + 2;
        } else if (c == QLatin1Char(':') && isNameChar(next) &&
                   (i == 0 || !isNameChar(s.at(i - 1)))) {
            // A colon directly after a letter, digit or underscore is not a parameter. Example:
            // "where id = :id or p = :id" becomes "where id = ? or p = ?" with bindOrder [id, id],
            // one entry per occurrence.
            end = i + 1;
            while (end < s.size() && isNameChar(s.at(end)))
                ++end;
            parsed.bindOrder << s.mid(i + 1, end - i - 1);
            parsed.text += QLatin1Char('?');
            i = end;
            continue;
        }
        parsed.text += s.mid(i, end - i);
        i = end;
    }
    return parsed;
}

Parameters::Parameters(std::initializer_list<Parameter> params)
{
    params_.assign(params.begin(), params.end());
}

void Parameters::resetNames(const QStringList& names)
{
    // Parameters follow the order of names, once per name ignoring case. An existing one keeps its
    // type and value, a new one is Untyped and null, and an unlisted one is dropped.
    std::vector<Parameter> kept;
    for (const QString& name : names) {
        bool seen = false;
        for (const Parameter& p : kept)
            seen = seen || p.name.compare(name, Qt::CaseInsensitive) == 0;
        if (seen)
            continue;
        const Parameter* old = find(name);
        kept.push_back(old ? *old : Parameter{name, ParamType::Untyped, {}});
    }
    params_ = std::move(kept);
}

bool Parameters::contains(const QString& name) const
{
    return find(name) != nullptr;
}

Parameter* Parameters::find(const QString& name)
{
    for (Parameter& p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Parameter* Parameters::find(const QString& name) const
{
    return const_cast<Parameters*>(this)->find(name);
}

Parameter& Parameters::require(const QString& name)
{
    Parameter* p = find(name);
    if (!p)
        throw Error(QStringLiteral("Параметр «%1» не найден").arg(name));
    return *p;
}

const Parameter& Parameters::at(const QString& name) const
{
    // Throws db::Error naming the parameter when it is missing.
    return const_cast<Parameters*>(this)->require(name);
}

void Parameters::declare(const QString& name, ParamType type)
{
    require(name).type = type;
}

void Parameters::setValue(const QString& name, const QVariant& value)
{
    require(name).value = value;
}

QVariant Parameters::value(const QString& name) const
{
    return at(name).value;
}

QVariant Parameters::boundValue(const QString& name) const
{
    const Parameter& p = at(name);
    const QVariant& v = p.value;
    switch (p.type) {
    case ParamType::Untyped:
        return v;
    case ParamType::Integer:
        // A null keeps its declared type, so the driver gets a typed null. A value is converted by
        // QVariant's rules, e.g. "12" becomes 12 for Integer.
        return v.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(v.toInt());
    case ParamType::Float:
        return v.isNull() ? QVariant(QMetaType::fromType<double>()) : QVariant(v.toDouble());
    case ParamType::Text:
        return v.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(v.toString());
    case ParamType::Date:
        return v.isNull() ? QVariant(QMetaType::fromType<QDate>()) : QVariant(v.toDate());
    case ParamType::DateTime:
        if (v.isNull())
            return QVariant(QMetaType::fromType<QDateTime>());
        // A date travels as that date at midnight.
        if (v.typeId() == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0));
        return v.toDateTime();
    }
    return v;
}

} // namespace db
