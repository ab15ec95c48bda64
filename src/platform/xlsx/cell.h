#pragma once

#include <QString>
#include <tuple>
#include <variant>

namespace xlsx
{

// 1-based position of a cell, as a spreadsheet numbers rows and columns.
struct CellAddress {
    int row = 0;
    int column = 0;

    friend bool operator<(const CellAddress& a, const CellAddress& b)
    {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    }
    friend bool operator==(const CellAddress& a, const CellAddress& b)
    {
        return a.row == b.row && a.column == b.column;
    }
};

// The rectangle from the first to the last cell in use, both included.
struct CellRange {
    CellAddress first;
    CellAddress last;
};

// One cell: its value (blank, a number or a text) and its formatting. As in a spreadsheet,
// formatting stays with the cell when its value changes, and a blank cell may carry it.
struct Cell {
    std::variant<std::monostate, double, QString> value;
    bool bold = false;
    bool textFormat = false; // number format "@": whatever is typed stays a text
    QString numberFormat;    // how a number shows, e.g. "0.00"; empty for the general format

    bool isBlank() const { return std::holds_alternative<std::monostate>(value); }
    bool isNumber() const { return std::holds_alternative<double>(value); }
    bool isText() const { return std::holds_alternative<QString>(value); }
    double number() const { return std::get<double>(value); }
    const QString& text() const { return std::get<QString>(value); }
    bool isEmpty() const { return isBlank() && !bold && !textFormat && numberFormat.isEmpty(); }
};

} // namespace xlsx
