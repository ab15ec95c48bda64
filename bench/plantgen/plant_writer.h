#pragma once

#include "copy_stream.h"
#include "plant.h"
#include "production.h"
#include "time_sheet.h"

// The COPY blocks of each part of a generated plant. The target database is
// fresh from sql/schema.sql: its tables are empty.
namespace plant_writer
{

// Look-up tables, the person directory, kinds, products, operations and steps.
void writeReferenceBooks(CopyStream& out, const Plant& plant);

// The production records go in one COPY block between these calls.
void beginRecords(CopyStream& out);
void writeRecord(CopyStream& out, const ProductionRecord& record);
void endRecords(CopyStream& out);

void writeTimeSheet(CopyStream& out, const TimeSheet& sheet);

// Moves the key generators past the keys written and refreshes the planner's statistics.
void writeFinish(CopyStream& out, const Plant& plant);

} // namespace plant_writer
