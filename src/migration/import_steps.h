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

// Where a step reads its source table.
enum class ReadThrough { LegacySource, SharedConnection };

// Whether the target keeps the source's ids or gets new ones.
enum class Keys { Kept, New };

// One legacy table copied into one table of ours.
struct ImportStep {
    QString source; // as the progress label shows it
    ReadThrough readThrough;
    QString target;
    Keys keys; // kept keys are also read in id order
    QVector<ColumnCopy> columns;
    // A key generator of another table whose keys must stay clear of the
    // imported ids: workers added in the program take theirs from the directory.
    QString sharedKeyGenerator = {};

    bool keepsKeys() const { return keys == Keys::Kept; }
};

// The seven steps in the order they run.
const QVector<ImportStep>& importSteps();

} // namespace migration
