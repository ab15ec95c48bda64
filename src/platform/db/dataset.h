#pragma once

#include "platform/db/error.h"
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

// A row write that touched no row: the row was changed or deleted elsewhere
// since it was read. The dataset has been read again when this is thrown.
class RowChanged : public Error
{
public:
    using Error::Error;
};

// A query whose rows are all loaded into the client when it opens (a static
// cursor). Rows can be filtered and sorted on the client, walked with a
// 1-based record number, and edited against one base table.
class Dataset : public QObject, public Statement
{
    Q_OBJECT

public:
    explicit Dataset(Connection& connection, QObject* parent = nullptr);

    Connection& connection() const { return connection_; }

    // The table and key that append/edit/deleteRecord write to.
    void setUpdateTable(const QString& table, const QString& keyField = QStringLiteral("id"));
    // The field each row's version is read into (the statement reads the
    // table's xmin::text under that name): a change or delete then writes only
    // while the row still has the version read, and the version follows the
    // dataset's own writes.
    void setRowVersion(const QString& field);
    // What the RowChanged of a write that touched no row says.
    void setRowChangedMessage(const QString& message);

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
    // Reads the current row again through the dataset's own statement (the row
    // whose keyField has the current row's value); answers whether the database
    // still holds it with every value shown.
    bool currentRowAsStored(const QString& keyField);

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
    int versionColumn() const; // -1 when rows carry no version
    void postInsert(Row& row);
    void postUpdate(Row& row);
    // The statement's condition on the row being written and its parameters.
    QString rowCondition(Parameters& params, const Row& row, QStringList names) const;
    // Reads the rows again, staying on the row with the key when it is still
    // there, and throws RowChanged.
    [[noreturn]] void refuseChangedRow(QVariant key);

    Connection& connection_;
    QString updateTable_;
    QString keyField_;
    QString versionField_;
    QString rowChangedMessage_ =
        QStringLiteral("Строка изменена или удалена на другом рабочем месте. Данные перечитаны.");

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
