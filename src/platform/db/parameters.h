#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <vector>

namespace db
{

enum class ParamType { Untyped, Integer, Float, Text, Date, DateTime };

struct Parameter {
    QString name;
    ParamType type = ParamType::Untyped;
    QVariant value;
};

// A statement with its named parameters (":name") turned into positional
// markers. Colons inside quotes, comments and "::" casts are left alone.
struct ParsedStatement {
    QString text;          // with every parameter replaced by "?"
    QStringList bindOrder; // the parameter name of each "?", in order
};

ParsedStatement parseParameters(const QString& statement);

// The named parameters of a statement. Names are matched without regard to case.
class Parameters
{
public:
    Parameters() = default;
    // Each one declared with its type and set.
    Parameters(std::initializer_list<Parameter> params);

    // Keeps the values and types of names that survive a change of statement.
    void resetNames(const QStringList& names);

    bool contains(const QString& name) const;
    void declare(const QString& name, ParamType type);
    void setValue(const QString& name, const QVariant& value);
    QVariant value(const QString& name) const;
    const Parameter& at(const QString& name) const;
    bool isEmpty() const { return params_.empty(); }

    // The value in the declared type, as sent to the driver.
    QVariant boundValue(const QString& name) const;

private:
    Parameter& require(const QString& name);
    Parameter* find(const QString& name);
    const Parameter* find(const QString& name) const;

    std::vector<Parameter> params_;
};

} // namespace db
