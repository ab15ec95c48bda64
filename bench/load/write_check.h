#pragma once

#include "write_log.h"

#include <QStringList>
#include <vector>

namespace db
{
class Connection;
}

namespace load
{

struct WriteFindings {
    // Acknowledged saves, deletes and acceptances with a known record key.
    int acknowledgedWrites = 0;
    int recordsChecked = 0;
    // Acknowledged adds whose key was lost with the connection: not checked.
    int unknownKeys = 0;
    // Acknowledged changes, deletes and acceptances, each carrying the row version it read.
    int versionedWrites = 0;
    // Writes refused because another write based on the same version landed first.
    int refusedAsStale = 0;
    QStringList violations;
};

// Holds every record named by an acknowledged write against the database: a
// record acknowledged as saved is there with the values of its last
// acknowledged save, one acknowledged as deleted is not there, and its mark
// is the last acknowledged one. A write that failed with an error may have
// landed all the same, and two writes whose calls overlapped in time may have
// committed in either order, so any of the writes that no acknowledged write
// strictly followed may be the one that shows.
//
// A change, delete or acceptance carries the row version it read, and every
// write makes a new one: two acknowledged writes of one record that carried the
// same version mean one overwrote the other unseen, a lost update.
WriteFindings checkAcknowledgedWrites(const db::Connection& connection,
                                      const std::vector<LoggedWrite>& writes);

} // namespace load
