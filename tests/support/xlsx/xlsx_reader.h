#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>

namespace xlsx_test
{

// One sheet of an .xlsx file, read back from the file itself so that tests see what a
// spreadsheet application would open. Rows and columns count from 1.
class ReadWorkbook
{
public:
    // Throws std::runtime_error when the file is not a readable workbook or lacks the sheet.
    explicit ReadWorkbook(const QString& path, int sheet = 1);

    QStringList sheetNames() const { return sheetNames_; }
    // The last row and column holding a cell; 0 for an empty sheet.
    int rowCount() const;
    int columnCount() const;

    bool hasCell(int row, int column) const;
    bool isNumber(int row, int column) const;
    // "" for a cell that is absent or blank; throws std::logic_error for a number cell.
    QString cellText(int row, int column) const;
    // Throws std::logic_error unless the cell holds a number.
    double cellNumber(int row, int column) const;
    bool isBold(int row, int column) const;
    bool isTextFormat(int row, int column) const;
    // The number format code, e.g. "0.00"; "" for the general format.
    QString numberFormat(int row, int column) const;
    // Width in characters as stored; nullopt for a column left at the default width.
    std::optional<double> columnWidth(int column) const;

    struct Cell {
        QString text;
        std::optional<double> number;
        bool bold = false;
        bool textFormat = false;
        QString numberFormat;
    };

private:
    const Cell* find(int row, int column) const;

    QStringList sheetNames_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> widths_;
};

} // namespace xlsx_test
