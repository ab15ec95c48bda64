#pragma once

#include "platform/db/field.h"
#include "platform/db/row_filter.h"
#include "platform/db/statement.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <set>

namespace db
{

class Connection;

enum class DatasetState { Inactive, Browse, Edit, Insert };

// A query whose rows are all loaded into the client when it opens (a static
// cursor). Rows can be filtered and sorted on the client, walked with a
// 1-based record number, and edited against one base table.
class Dataset : public QObject, public Statement
{
    Q_OBJECT

public:
    explicit Dataset(Connection& connection, QObject* parent = nullptr);

    // The table and key that append/edit/deleteRecord write to.
    void setUpdateTable(const QString& table, const QString& keyField = QStringLiteral("id"));

    void open();
    void close();
    bool active() const { return state_ != DatasetState::Inactive; }
    DatasetState state() const { return state_; }

    // Navigation over the visible (filtered, sorted) rows.
    int recordCount() const { return static_cast<int>(visible_.size()); }
    bool isEmpty() const { return visible_.isEmpty(); }
    int recNo() const { return cursor_ + 1; } // 0 when there is no row
    void setRecNo(int recNo);                 // clamped to the rows there are
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // Moves to the first row whose field equals value; answers whether one was found.
    bool locate(const QString& field, const QVariant& value);

    int fieldCount() const { return static_cast<int>(fieldNames_.size()); }
    QString fieldName(int column) const { return fieldNames_.value(column); }
    QMetaType fieldType(int column) const { return fieldTypes_.value(column); }
    int fieldIndex(const QString& name) const; // -1 when missing
    Field fieldByName(const QString& name);
    QVariant currentValue(int column) const;
    void setCurrentValue(int column, const QVariant& value);
    QVariant value(int row, int column) const; // 0-based visible row

    // Filters apply to the loaded rows and are kept across re-opening.
    void setFilter(const QString& text);
    void setFilter(const RowFilter& filter);
    QString filter() const { return filter_.text(); }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

    // Ascending client-side order by one field; empty for the statement's own order.
    void setSortField(const QString& field);

    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();

signals:
    // The rows or their order changed as a whole (open, close, filter, sort).
    void rowsReset();
    // One visible row changed its values.
    void rowChanged(int row);
    // The current row moved; -1 when there is none.
    void cursorMoved(int row);

private:
    using Row = QVector<QVariant>;

    int requireField(const QString& name) const;
    void requireActive() const;
    void rebuildVisible();
    void reorder(bool keepCurrentRow);
    void moveTo(int row);
    bool rowMatches(const Row& row) const;
    int keyColumn() const;
    void postInsert(Row& row);
    void postUpdate(const Row& row);

    Connection& connection_;
    QString updateTable_;
    QString keyField_;

    DatasetState state_ = DatasetState::Inactive;
    QStringList fieldNames_;
    QVector<QMetaType> fieldTypes_;
    QVector<Row> rows_;
    QVector<int> visible_; // indexes into rows_
    int cursor_ = -1;      // index into visible_
    bool eof_ = true;
    bool bof_ = true;

    RowFilter filter_;
    bool filtered_ = false;
    QString sortField_;

    Row editOriginal_;
    std::set<int> modified_;
};

} // namespace db
