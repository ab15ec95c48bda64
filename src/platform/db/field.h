#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db
{

class Dataset;

// One column of a dataset's current row, read and written the way the
// windows expect of a data-aware field.
class Field
{
public:
    Field(Dataset* dataset, int column) : dataset_(dataset), column_(column) {}

    QString name() const;
    QVariant value() const;
    bool isNull() const;

    // Texts use the workstation's conventions: decimal separator, dd.MM.yyyy dates.
    QString asString() const;
    // Floats are rounded; a text that is not a whole number throws.
    int asInteger() const;
    double asFloat() const;
    QDateTime asDateTime() const;
    QDate asDate() const;

    // Writes into the row being edited or appended.
    void setValue(const QVariant& value) const;

private:
    Dataset* dataset_;
    int column_;
};

// The text of a value as a field shows it.
QString displayText(const QVariant& value);

} // namespace db
