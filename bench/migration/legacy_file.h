#pragma once

#include <QString>

// A generated legacy desktop database as a SQLite file: the legacy tables of
// the import's tests, with the time sheet and the production records filled
// and every other table empty, and the same rows as CSV files for COPY.
struct LegacyFile {
    QString database;  // the SQLite file
    QString timeSheet; // H_TABEL as CSV, in the column order of timeSheetColumns
    QString records;   // smena as CSV, in the column order of recordColumns
};

extern const char* const timeSheetColumns;
extern const char* const recordColumns;

// Writes the file and the CSV files into the folder.
LegacyFile makeLegacyFile(const QString& folder, int timeSheetRows, int recordRows);
