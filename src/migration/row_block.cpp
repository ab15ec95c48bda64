/*
 * Holds one block of rows in per-column arrays that the driver fills by column binding: capacity
 * slots per column, each with a length indicator. After a fetch, settle checks the texts' lengths
 * and clears empty numbers. arrayLiteral then turns each column's filled rows into the text of a
 * PostgreSQL array.
 */
#include "migration/row_block.h"

#include "migration/array_literal.h"
#include "migration/odbc_statement.h"
#include "platform/db/error.h"

#include <sql.h>
#include <sqlext.h>
#include <type_traits>

namespace migration
{

static_assert(std::is_same_v<SQLLEN, long>, "length indicators are longs");

RowBlock::RowBlock(std::vector<Column> columns, int capacity)
    : layout_(std::move(columns)), capacity_(capacity), values_(layout_.size())
{
    for (std::size_t c = 0; c < layout_.size(); ++c) {
        Values& v = values_[c];
        // Every column gets one length indicator per row, whatever its type. Only the vector that
        // its CopyAs needs is sized for values.
        v.lengths.resize(capacity);
        switch (layout_[c].as) {
        case CopyAs::Number:
            v.numbers.resize(capacity);
            break;
        case CopyAs::Real:
            v.reals.resize(capacity);
            break;
        case CopyAs::Text:
            // Texts lie row after row, each in a slot of textStride(c) UTF-16 units.
            v.texts.resize(std::size_t(capacity) * textStride(int(c)));
            break;
        }
    }
}

void RowBlock::bindForFetch(OdbcStatement& statement, int column, int resultColumn)
{
    Values& v = values_[column];
    SQLRETURN rc = SQL_SUCCESS;
    switch (layout_[column].as) {
    case CopyAs::Number:
        rc = SQLBindCol(statement.handle(), resultColumn, SQL_C_SLONG, v.numbers.data(),
                        sizeof(std::int32_t), v.lengths.data());
        break;
    case CopyAs::Real:
        rc = SQLBindCol(statement.handle(), resultColumn, SQL_C_DOUBLE, v.reals.data(),
                        sizeof(double), v.lengths.data());
        break;
    case CopyAs::Text:
        // The buffer length is one slot in bytes, which is the step the driver takes from one
        // row's value to the next.
        rc = SQLBindCol(statement.handle(), resultColumn, SQL_C_WCHAR, v.texts.data(),
                        SQLLEN(textStride(column) * sizeof(char16_t)), v.lengths.data());
        break;
    }
    statement.check(rc);
}

QString RowBlock::arrayLiteral(int column, int rows) const
{
    const Values& v = values_[column];
    ArrayLiteral literal;
    for (int row = 0; row < rows; ++row) {
        switch (layout_[column].as) {
        case CopyAs::Number:
            literal.addNumber(v.numbers[row]);
            break;
        case CopyAs::Real:
            literal.addReal(v.reals[row]);
            break;
        case CopyAs::Text:
            // Indicators are in bytes, so dividing by two gives UTF-16 units: an indicator of 10
            // passes 5 characters.
            if (v.lengths[row] == SQL_NULL_DATA)
                literal.addNull();
            else
                literal.addText(&v.texts[std::size_t(row) * textStride(column)],
                                v.lengths[row] / qsizetype(sizeof(char16_t)));
            break;
        }
    }
    // finish is called on an rvalue, so the built text is moved out of the builder.
    return std::move(literal).finish();
}

void RowBlock::settle(int rows, const QString& table)
{
    for (std::size_t c = 0; c < layout_.size(); ++c) {
        Values& v = values_[c];
        const Column& column = layout_[c];
        for (int row = 0; row < rows; ++row) {
            long& length = v.lengths[row];
            // A text whose length the driver could not tell, or one longer than textLength
            // characters, throws instead of being copied. With a textLength of 50, any indicator
            // above 100 bytes fails. Text indicators are left unchanged, so a NULL text still
            // reads as SQL_NULL_DATA in arrayLiteral.
            if (column.as == CopyAs::Text) {
                if (length == SQL_NO_TOTAL || length > long(column.textLength * sizeof(char16_t)))
                    throw db::Error(QStringLiteral("%1: текст поля %2 длиннее %3 знаков")
                                        .arg(table, column.name)
                                        .arg(column.textLength));
            } else if (length == SQL_NULL_DATA) {
                // An empty number reads as 0, as the time sheet's day cells need.
                if (column.as == CopyAs::Number)
                    v.numbers[row] = 0;
                else
                    v.reals[row] = 0;
                length = 0;
            }
        }
    }
}

} // namespace migration
