#pragma once

#include <QString>
#include <functional>

// The channel through which every export writes a spreadsheet. One workbook at a time is
// filled in memory; making it visible saves it as an .xlsx file in the user's documents
// folder and opens it with the desktop's spreadsheet program. Failures are shown to the
// user as message boxes; the results are 1 (done) and -1 (failed).
namespace reports
{

// Starts a new workbook. The title says what the export holds and begins the file's name.
// Fails when the documents folder cannot be made.
int OpenExcel(const QString& title);

// Writes one cell; sheet, column and row count from 1. An empty text writes nothing.
// With asText the cell gets the text format and keeps the text as typed; otherwise a text
// that reads as a number in the workstation's notation becomes a number. autoFit makes the
// column as wide as its longest value; bold sets or clears the cell's bold font. A number
// format ("0.00") says how a number shows; empty leaves the general format.
int WriteExcelCell(int sheet, int column, int row, const QString& text, bool asText = false,
                   bool autoFit = false, bool bold = false, const QString& numberFormat = {});

// Makes every column of the sheet that holds a value as wide as its longest value, so that the
// workbook opens readable. Result 1 or -1 as for WriteExcelCell.
int FitExcelColumns(int sheet);

// Nothing before the first OpenExcel. Showing saves the workbook into its file (named once,
// on the first showing) and opens that file; when no program opens it, the user is told where
// the file has been saved.
void SetExcelVisible(bool visible);

// Opens a saved file with the desktop's program for it; answers false when it cannot. The
// desktop's opener learns of a failure only later and tells the user itself.
using FileOpener = std::function<bool(const QString& path)>;
// Replaces the opener (tests); an empty opener restores the desktop's.
void setExcelOpener(FileOpener opener);

} // namespace reports
