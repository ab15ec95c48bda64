#pragma once

#include "platform/xlsx/cell.h"

#include <QString>
#include <map>
#include <optional>
#include <set>

namespace xlsx
{

// One worksheet: cells addressed by 1-based row and column, and the columns whose width
// follows their contents. Every access throws Error for an address outside the sheet.
class Sheet
{
public:
    static constexpr int maxRow = 1048576;
    static constexpr int maxColumn = 16384;

    explicit Sheet(const QString& name) : name_(name) {}

    const QString& name() const { return name_; }

    // Throws Error for an infinite or NaN value, which no spreadsheet can hold.
    void setNumber(int row, int column, double value);
    // An empty text leaves the cell blank.
    void setText(int row, int column, const QString& text);
    void setTextFormat(int row, int column, bool on);
    // A spreadsheet number format code such as "0.00"; an empty one restores the general format.
    void setNumberFormat(int row, int column, const QString& format);
    void setBold(int row, int column, bool on);

    // A cell never written reads as a blank cell without formatting.
    Cell cell(int row, int column) const;
    // The cells holding a value or formatting, row by row.
    const std::map<CellAddress, Cell>& cells() const { return cells_; }
    std::optional<CellRange> usedRange() const;

    // Marks a column, or every column, to be as wide as its longest value.
    void autoFitColumn(int column);
    void autoFitColumns();
    // Width in characters of every auto-fitted column that holds a value; the other
    // columns keep the spreadsheet's default width.
    std::map<int, double> columnWidths() const;

private:
    template <typename Change> void change(int row, int column, Change apply);

    QString name_;
    std::map<CellAddress, Cell> cells_;
    std::set<int> autoFitted_;
    bool allAutoFitted_ = false;
};

} // namespace xlsx
