#pragma once

#include <QRegularExpression>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace db
{

// A condition over the rows a dataset has already loaded. It understands the
// forms the windows use: "naimen=0", "id=7", "fio like 'Ив%'", joined by "and".
// Text comparison ignores letter case (Cyrillic included); a quote inside a
// literal is written doubled, as in SQL.
class RowFilter
{
public:
    // Looks up a field of the row being tested; answers false when the field is missing.
    using FieldLookup = std::function<bool(const QString& field, QVariant& value)>;

    RowFilter() = default;

    // Parses the filter text; throws Error on text it cannot read.
    static RowFilter parse(const QString& text);

    // Rows whose field starts with `prefix`, taken literally: no character of
    // the prefix acts as a wildcard.
    static RowFilter startsWith(const QString& field, const QString& prefix);

    bool isEmpty() const { return conditions_.empty(); }
    QString text() const { return text_; }
    bool matches(const FieldLookup& lookup) const;

private:
    enum class Op { Equals, Like, Prefix };
    struct Condition {
        QString field;
        Op op;
        QString literal;
        bool literalIsNumber = false;
        QRegularExpression pattern; // for Like
    };

    static bool test(const Condition& condition, const QVariant& value);

    std::vector<Condition> conditions_;
    QString text_;
};

} // namespace db
