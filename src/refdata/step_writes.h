#pragma once

#include <QString>
#include <optional>

namespace db
{
class Connection;
class Dataset;
} // namespace db

// Sets up a dataset for the steps of one operation (parameter o_id) as the
// steps editor edits them: sorted by threshold, each row with its version, so
// that a change or delete of a step changed or deleted elsewhere is refused.
void prepareSteps(db::Dataset& steps);

// Deletes the current step unless the database holds no other step of the
// operation; answers the refusal to show, nothing when the step was deleted.
// The steps are counted inside the delete's transaction under a lock on the
// operation, so two workstations each deleting one of two steps cannot leave
// the operation with none.
std::optional<QString> deleteStepUnlessLast(db::Connection& connection, db::Dataset& steps,
                                            int operationId);
