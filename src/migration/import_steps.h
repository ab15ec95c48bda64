#pragma once

#include <QString>
#include <QVector>

namespace migration
{

// How a column's value is carried over: as a whole number, as a floating-point
// number, or as its text, which the target converts to its own type.
enum class CopyAs { Number, Real, Text };

struct ColumnCopy {
    QString name; // the same in source and target; matched in the source without regard to case
    CopyAs as;
};

// One legacy table copied into one table of ours.
struct ImportStep {
    QString source;            // as the progress label shows it
    bool fromSharedConnection; // read through the program's own connection, not the legacy source
    QString target;
    bool keepsKeys; // the old ids are copied (and the source is read in id order)
    QVector<ColumnCopy> columns;
    // A key generator of another table whose keys must stay clear of the
    // imported ids: workers added in the program take theirs from the directory.
    QString sharedKeyGenerator = {};
};

// The seven steps in the order they run.
const QVector<ImportStep>& importSteps();

} // namespace migration
