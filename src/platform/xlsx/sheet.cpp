/*
 * Keeps a sparse sheet: a map from address to Cell that holds only non-empty cells, ordered by row
 * then column. Each setter goes through change, which checks the address, applies the edit and
 * erases a cell that ends empty. usedRange and columnWidths read that map. Autofit requests are
 * only recorded, and widths are computed on demand from the longest shown text.
 */
#include "platform/xlsx/sheet.h"

#include "platform/xlsx/error.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace xlsx
{

namespace
{

// Width units are characters of the default font; bold characters are wider, and a
// spreadsheet never makes a column wider than 255 characters.
constexpr double boldFactor = 1.1;
constexpr double margin = 1.0;
constexpr double widestColumn = 255.0;

void checkColumn(int column)
{
    if (column < 1 || column > Sheet::maxColumn)
        throw Error(QString("Столбец %1 вне листа").arg(column));
}

void checkAddress(int row, int column)
{
    if (row < 1 || row > Sheet::maxRow)
        throw Error(QString("Строка %1 вне листа").arg(row));
    checkColumn(column);
}

// The text the cell shows in the general number format.
QString shownText(const Cell& cell)
{
    // Fifteen significant digits: 0.1 + 0.2 shows as 0.3 instead of its binary tail.
    if (cell.isNumber())
        return QString::number(cell.number(), 'g', 15);
    return cell.isText() ? cell.text() : QString();
}

double fittedWidth(const Cell& cell)
{
    // Counts code points, so a character outside the basic plane counts once; 10 bold characters
    // give 11.
    const auto characters = static_cast<double>(shownText(cell).toUcs4().size());
    return characters * (cell.bold ? boldFactor : 1.0);
}

} // namespace

template <typename Change> void Sheet::change(int row, int column, Change apply)
{
    checkAddress(row, column);
    const CellAddress address{row, column};
    // operator[] creates a blank cell if none exists; the erase removes it again when the change
    // leaves nothing, such as clearing bold on an absent cell.
    Cell& cell = cells_[address];
    apply(cell);
    if (cell.isEmpty())
        cells_.erase(address);
}

void Sheet::setNumber(int row, int column, double value)
{
    if (!std::isfinite(value))
        throw Error(
            QString("Недопустимое число в ячейке: строка %1, столбец %2").arg(row).arg(column));
    change(row, column, [value](Cell& cell) { cell.value = value; });
}

void Sheet::setText(int row, int column, const QString& text)
{
    change(row, column, [&text](Cell& cell) {
        // An empty text makes the cell blank and keeps its formatting.
        if (text.isEmpty())
            cell.value = std::monostate();
        else
            cell.value = text;
    });
}

void Sheet::setTextFormat(int row, int column, bool on)
{
    change(row, column, [on](Cell& cell) { cell.textFormat = on; });
}

void Sheet::setNumberFormat(int row, int column, const QString& format)
{
    change(row, column, [&format](Cell& cell) { cell.numberFormat = format; });
}

void Sheet::setBold(int row, int column, bool on)
{
    change(row, column, [on](Cell& cell) { cell.bold = on; });
}

Cell Sheet::cell(int row, int column) const
{
    checkAddress(row, column);
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? Cell() : found->second;
}

std::optional<CellRange> Sheet::usedRange() const
{
    if (cells_.empty())
        return std::nullopt;
    // Rows come from the map's first and last keys, but columns need a scan because the leftmost
    // column may sit in any row; formatted blank cells count as used.
    const auto [first, last] =
        std::minmax_element(cells_.begin(), cells_.end(), [](const auto& a, const auto& b) {
            return a.first.column < b.first.column;
        });
    return CellRange{{cells_.begin()->first.row, first->first.column},
                     {cells_.rbegin()->first.row, last->first.column}};
}

void Sheet::autoFitColumn(int column)
{
    checkColumn(column);
    autoFitted_.insert(column);
}

void Sheet::autoFitColumns()
{
    allAutoFitted_ = true;
}

std::map<int, double> Sheet::columnWidths() const
{
    std::map<int, double> longest;
    for (const auto& [address, cell] : cells_) {
        // Blank cells give no width even when formatted, so a column holding only blanks gets no
        // entry.
        if (cell.isBlank() || (!allAutoFitted_ && autoFitted_.count(address.column) == 0))
            continue;
        double& width = longest[address.column];
        width = std::max(width, fittedWidth(cell));
    }
    for (auto& [column, width] : longest)
        width = std::min(width + margin, widestColumn);
    return longest;
}

} // namespace xlsx
