/*
 * Holds every row of a query in memory and lets the program browse, filter, sort and change them.
 * rows_ keeps the rows in the order the query gave them; visible_ lists the indices of the rows
 * that pass the filter, in sort order, and the cursor is a position in visible_, not in rows_. A
 * change starts with append or edit, goes through setCurrentValue, which notes the columns it
 * touched, and reaches the server in post as an insert into, or an update of, the update table.
 * The row is found there by its key and, when a row version field is set, by its xmin too. When no
 * stored row matches, the dataset is read again and RowChanged is thrown.
 */
#include "platform/db/dataset.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace db
{

namespace
{

// Only integer and floating types count; a text such as "5" does not.
bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Two nulls are equal and a null equals nothing else; when either side is a number and both
// convert, they compare as doubles, so Int 5 equals the text "5.0"; otherwise the texts must match
// exactly, case included.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (isNumeric(a) || isNumeric(b)) {
        bool okA = false;
        bool okB = false;
        const double x = a.toDouble(&okA);
        const double y = b.toDouble(&okB);
        if (okA && okB)
            return x == y;
    }
    return a.toString() == b.toString();
}

// Nulls first, numbers by value, everything else by text ignoring case.
bool lessThan(const QVariant& a, const QVariant& b)
{
    // A null sorts before any other value and two nulls count as equal, so stable_sort keeps their
    // query order.
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    if (isNumeric(a) && isNumeric(b))
        return a.toDouble() < b.toDouble();
    // The left value's type alone chooses the date-time comparison.
    if (a.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime();
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0;
}

} // namespace

Dataset::Dataset(Connection& connection, QObject* parent) : QObject(parent), connection_(connection)
{
}

// Without a table keyColumn throws, so append and edit refuse to start.
void Dataset::setUpdateTable(const QString& table, const QString& keyField)
{
    updateTable_ = table;
    keyField_ = keyField;
}

// The field must hold the row's xmin as text: rowCondition compares it with xmin::text, and the
// posts store the xmin the server returns in it.
void Dataset::setRowVersion(const QString& field)
{
    versionField_ = field;
}

void Dataset::setRowChangedMessage(const QString& message)
{
    rowChangedMessage_ = message;
}

void Dataset::open()
{
    // An open dataset is not read again; new text or parameters take effect only after close.
    if (active())
        return;
    QSqlQuery query = connection_.run(statementText(), params());
    const QSqlRecord record = query.record();
    QStringList names;
    QVector<QMetaType> types;
    for (int i = 0; i < record.count(); ++i) {
        names << record.fieldName(i);
        types << record.field(i).metaType();
    }
    QVector<Row> rows;
    const int columns = record.count();
    while (query.next()) {
        Row row(columns);
        for (int i = 0; i < columns; ++i)
            row[i] = query.value(i);
        rows.push_back(std::move(row));
    }
    // The state is replaced only after the run succeeded, so a statement that throws leaves the
    // dataset inactive.
    fieldNames_ = names;
    fieldTypes_ = types;
    rows_ = std::move(rows);
    state_ = DatasetState::Browse;
    rebuildVisible();
    // The cursor goes to the first visible row, or to -1 when none passes the filter.
    moveTo(visible_.isEmpty() ? -1 : 0);
}

void Dataset::close()
{
    if (!active())
        return;
    state_ = DatasetState::Inactive;
    rows_.clear();
    visible_.clear();
    fieldNames_.clear();
    fieldTypes_.clear();
    modified_.clear();
    // Views are told of the empty set before the cursor leaves its row.
    emit rowsReset();
    moveTo(-1);
}

void Dataset::requireActive() const
{
    if (!active())
        throw Error(QStringLiteral("Набор данных закрыт"));
}

bool Dataset::rowMatches(const Row& row) const
{
    if (!filtered_ || filter_.isEmpty())
        return true;
    // The lookup answers false for a field the result lacks and otherwise hands the filter that
    // row's value.
    return filter_.matches([&](const QString& field, QVariant& value) {
        const int column = fieldIndex(field);
        if (column < 0)
            return false;
        value = row[column];
        return true;
    });
}

void Dataset::rebuildVisible()
{
    // visible_ holds indices into rows_, in display order.
    visible_.clear();
    if (active()) {
        for (int i = 0; i < rows_.size(); ++i)
            if (rowMatches(rows_[i]))
                visible_.push_back(i);
        // An empty or unknown sort field leaves the query's order.
        const int sortColumn = sortField_.isEmpty() ? -1 : fieldIndex(sortField_);
        if (sortColumn >= 0)
            std::stable_sort(visible_.begin(), visible_.end(), [&](int a, int b) {
                return lessThan(rows_[a][sortColumn], rows_[b][sortColumn]);
            });
    }
    emit rowsReset();
}

// bof is set at row 0 and at -1, eof only at -1: moving to row 0 of three rows gives bof true and
// eof false. cursorMoved is sent even when the row does not change.
void Dataset::moveTo(int row)
{
    cursor_ = row;
    eof_ = row < 0;
    bof_ = row <= 0;
    emit cursorMoved(cursor_);
}

void Dataset::setRecNo(int recNo)
{
    requireActive();
    if (visible_.isEmpty())
        return;
    // recNo is 1-based and is clamped into range: 10 on three rows lands on cursor 2, and 0 lands
    // on cursor 0.
    moveTo(std::clamp(recNo, 1, recordCount()) - 1);
}

void Dataset::first()
{
    requireActive();
    moveTo(visible_.isEmpty() ? -1 : 0);
}

void Dataset::last()
{
    requireActive();
    moveTo(recordCount() - 1);
    // moveTo set bof for a one-row set, whose last row is row 0; after last only an empty set
    // keeps bof on.
    bof_ = visible_.isEmpty();
}

void Dataset::next()
{
    requireActive();
    if (cursor_ + 1 < recordCount()) {
        moveTo(cursor_ + 1);
        return;
    }
    // On the last row the cursor stays put and only eof is set, so a loop that calls next until
    // eof visits the last row once.
    eof_ = true;
}

void Dataset::prior()
{
    requireActive();
    if (cursor_ > 0) {
        moveTo(cursor_ - 1);
        eof_ = false;
        return;
    }
    // On the first row the cursor stays put and only bof is set.
    bof_ = true;
}

// Searches the visible rows in display order and stops at the first match; an unknown field
// throws.
bool Dataset::locate(const QString& field, const QVariant& value)
{
    requireActive();
    const int column = requireField(field);
    for (int i = 0; i < visible_.size(); ++i) {
        if (sameValue(rows_[visible_[i]][column], value)) {
            moveTo(i);
            return true;
        }
    }
    return false;
}

bool Dataset::currentRowAsStored(const QString& keyField)
{
    requireActive();
    if (cursor_ < 0)
        return false;
    // The row is copied so that it can be compared with what the server now holds.
    const Row shown = rows_[visible_[cursor_]];
    const int key = requireField(keyField);
    // The statement's own parameters keep their order and shown_key comes last, so one Parameters
    // serves both the inner statement and the key test.
    QStringList names = parseParameters(statementText()).bindOrder;
    names << QStringLiteral("shown_key");
    Parameters bound = params();
    bound.resetNames(names);
    bound.setValue(QStringLiteral("shown_key"), shown[key]);
    QSqlQuery query = connection_.run(
        QStringLiteral("select * from (%1) shown_row where shown_row.%2 = :shown_key")
            .arg(statementText(), fieldNames_[key]),
        bound);
    // A row gone from the server, or a different column count, counts as changed.
    if (!query.next() || query.record().count() != shown.size())
        return false;
    for (int i = 0; i < shown.size(); ++i)
        if (!sameValue(query.value(i), shown[i]))
            return false;
    return true;
}

int Dataset::fieldIndex(const QString& name) const
{
    // Names match without regard to case, and the first match wins.
    for (int i = 0; i < fieldNames_.size(); ++i)
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Dataset::requireField(const QString& name) const
{
    const int column = fieldIndex(name);
    if (column < 0)
        throw Error(QStringLiteral("Поле «%1» не найдено").arg(name));
    return column;
}

Field Dataset::fieldByName(const QString& name)
{
    return Field(this, requireField(name));
}

QVariant Dataset::currentValue(int column) const
{
    if (cursor_ < 0 || cursor_ >= visible_.size())
        return {};
    return rows_[visible_[cursor_]].value(column);
}

QVariant Dataset::value(int row, int column) const
{
    // row is a display position, that is, an index into visible_.
    if (row < 0 || row >= visible_.size())
        return {};
    return rows_[visible_[row]].value(column);
}

void Dataset::setCurrentValue(int column, const QVariant& value)
{
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw Error(QStringLiteral("Набор данных не в режиме редактирования"));
    // The row is not filtered or sorted again until post; modified_ decides which columns post
    // writes.
    rows_[visible_[cursor_]][column] = value;
    modified_.insert(column);
    emit rowChanged(cursor_);
}

void Dataset::setFilter(const QString& text)
{
    setFilter(RowFilter::parse(text));
}

// A new filter starts on its first row; switching the filter off or sorting
// keeps the cursor on the row it was on.
void Dataset::setFilter(const RowFilter& filter)
{
    filter_ = filter;
    // A filter set while filtering is off is only stored; setFiltered(true) applies it later.
    if (filtered_)
        reorder(false);
}

void Dataset::setFiltered(bool on)
{
    if (filtered_ == on)
        return;
    filtered_ = on;
    reorder(!on);
}

void Dataset::setSortField(const QString& field)
{
    sortField_ = field;
    reorder(true);
}

void Dataset::reorder(bool keepCurrentRow)
{
    if (!active())
        return;
    // The rows_ index is kept rather than the display position, because the rebuild moves display
    // positions.
    const int current = cursor_ >= 0 ? visible_[cursor_] : -1;
    rebuildVisible();
    // A row that the new filter hides is not found, and the cursor goes to the first row instead.
    const int at = keepCurrentRow ? static_cast<int>(visible_.indexOf(current)) : -1;
    moveTo(at >= 0 ? at : (visible_.isEmpty() ? -1 : 0));
}

int Dataset::keyColumn() const
{
    if (updateTable_.isEmpty())
        throw Error(QStringLiteral("Набор данных нельзя изменять: не задана таблица"));
    return requireField(keyField_);
}

int Dataset::versionColumn() const
{
    return versionField_.isEmpty() ? -1 : requireField(versionField_);
}

QString Dataset::rowCondition(Parameters& params, const Row& row, QStringList names) const
{
    const int key = keyColumn();
    const int version = versionColumn();
    // The caller's names come first, then key and row_version, so that resetNames covers every
    // placeholder of the statement.
    names << QStringLiteral("key");
    if (version >= 0)
        names << QStringLiteral("row_version");
    params.resetNames(names);
    params.setValue(QStringLiteral("key"), row[key]);
    // With a version field the condition reads, for example, "id = :key and xmin::text =
    // :row_version", so that an update or delete touches no row when another session changed the
    // row after it was read.
    QString condition = fieldNames_[key] + QStringLiteral(" = :key");
    if (version >= 0) {
        params.setValue(QStringLiteral("row_version"), row[version]);
        condition += QStringLiteral(" and xmin::text = :row_version");
    }
    return condition;
}

void Dataset::refuseChangedRow(QVariant key)
{
    // The key field's name and the position are taken before close clears them.
    const QString keyField = fieldNames_.value(keyColumn());
    const int at = recNo();
    close();
    open();
    // The dataset is read again to show what the server holds; the cursor goes back to the row by
    // its key, or else to the same position, and the local edit is lost.
    if (!locate(keyField, key) && !isEmpty())
        setRecNo(at);
    // It always throws, so the post or delete that called it stops here.
    throw RowChanged(rowChangedMessage_);
}

void Dataset::append()
{
    requireActive();
    if (state_ != DatasetState::Browse)
        post();
    // The call only refuses a dataset without an update table before any row is added.
    keyColumn();
    // The new row is all nulls and stays last, whatever the filter or sort, until post.
    rows_.push_back(Row(fieldCount()));
    visible_.push_back(rows_.size() - 1);
    state_ = DatasetState::Insert;
    modified_.clear();
    emit rowsReset();
    moveTo(recordCount() - 1);
}

void Dataset::edit()
{
    requireActive();
    // Calling edit again while editing or inserting keeps the first copy of the row.
    if (state_ != DatasetState::Browse)
        return;
    keyColumn();
    if (cursor_ < 0)
        throw Error(QStringLiteral("Нет записи для изменения"));
    // cancel restores this copy, and postUpdate uses it to find the stored row even if the key was
    // edited.
    editOriginal_ = rows_[visible_[cursor_]];
    modified_.clear();
    state_ = DatasetState::Edit;
}

void Dataset::post()
{
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    Row& row = rows_[visible_[cursor_]];
    if (state_ == DatasetState::Insert)
        postInsert(row);
    else
        postUpdate(row);
    state_ = DatasetState::Browse;
    modified_.clear();
    // The posted row takes its place in the filter and the order.
    const int posted = visible_[cursor_];
    rebuildVisible();
    const int at = static_cast<int>(visible_.indexOf(posted));
    // When the filter hides the posted row, the cursor keeps its position within the new count:
    // position 4 of a set now four rows long goes to 3.
    moveTo(at >= 0 ? at : std::min(cursor_, recordCount() - 1));
}

void Dataset::postInsert(Row& row)
{
    const int key = keyColumn();
    QStringList columns;
    QStringList markers;
    QStringList names;
    // Only touched columns are written, and the key never is, so the server assigns it; with
    // nothing touched the row is inserted with default values.
    for (int column : modified_) {
        if (column == key)
            continue;
        columns << fieldNames_[column];
        names << QStringLiteral("v%1").arg(column);
        markers << QLatin1Char(':') + names.last();
    }
    Parameters params;
    params.resetNames(names);
    for (int column : modified_)
        if (column != key)
            params.setValue(QStringLiteral("v%1").arg(column), row[column]);
    const int version = versionColumn();
    // The server's key and, with a version field, the new xmin come back and are stored in the
    // local row.
    const QString returned =
        fieldNames_[key] + (version >= 0 ? QStringLiteral(", xmin::text") : QString());
    const QString statement =
        columns.isEmpty()
            ? QStringLiteral("insert into %1 default values returning %2")
                  .arg(updateTable_, returned)
            : QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                  .arg(updateTable_, columns.join(", "), markers.join(", "), returned);
    QSqlQuery query = connection_.run(statement, params);
    if (!query.next())
        throw Error(QStringLiteral("Сервер не вернул ключ новой записи"), statement);
    row[key] = query.value(0);
    if (version >= 0)
        row[version] = query.value(1);
}

void Dataset::postUpdate(Row& row)
{
    // An edit that changed nothing sends no statement.
    if (modified_.empty())
        return;
    QStringList assignments;
    QStringList names;
    for (int column : modified_) {
        names << QStringLiteral("v%1").arg(column);
        assignments << QStringLiteral("%1 = :%2").arg(fieldNames_[column], names.last());
    }
    Parameters params;
    const QString condition = rowCondition(params, editOriginal_, names);
    for (int column : modified_)
        params.setValue(QStringLiteral("v%1").arg(column), row[column]);
    const QString statement = QStringLiteral("update %1 set %2 where %3")
                                  .arg(updateTable_, assignments.join(", "), condition);
    const QVariant key = editOriginal_[keyColumn()];
    const int version = versionColumn();
    // Without a version field only the key is checked, and zero rows touched means that the row is
    // gone.
    if (version < 0) {
        if (connection_.execute(statement, params) == 0)
            refuseChangedRow(key);
        return;
    }
    QSqlQuery query = connection_.run(statement + QStringLiteral(" returning xmin::text"), params);
    // No returned row means the key or the version no longer matched.
    if (!query.next())
        refuseChangedRow(key);
    // The new xmin is kept so that the next edit of this row matches.
    row[version] = query.value(0);
}

void Dataset::cancel()
{
    if (state_ == DatasetState::Insert) {
        // An inserted row exists only locally, so it is dropped without any statement.
        rows_.removeAt(visible_[cursor_]);
        state_ = DatasetState::Browse;
        rebuildVisible();
        moveTo(std::min(cursor_, recordCount() - 1));
    } else if (state_ == DatasetState::Edit) {
        rows_[visible_[cursor_]] = editOriginal_;
        state_ = DatasetState::Browse;
        emit rowChanged(cursor_);
    }
    modified_.clear();
}

void Dataset::deleteRecord()
{
    requireActive();
    // Deleting a row that was never posted only drops it.
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    const int key = keyColumn();
    if (cursor_ < 0)
        throw Error(QStringLiteral("Нет записи для удаления"));
    const Row& row = rows_[visible_[cursor_]];
    Parameters params;
    const QString condition = rowCondition(params, row, {});
    // The current row's key and version must still match; otherwise refuseChangedRow throws before
    // anything is removed locally.
    if (connection_.execute(QStringLiteral("delete from %1 where %2").arg(updateTable_, condition),
                            params) == 0)
        refuseChangedRow(row[key]);
    // A pending edit ends with the delete.
    state_ = DatasetState::Browse;
    const int at = cursor_;
    rows_.removeAt(visible_[at]);
    rebuildVisible();
    // The cursor keeps its position, so the following row becomes current; after the last row it
    // moves back one, and an empty set gives -1.
    moveTo(std::min(at, recordCount() - 1));
}

} // namespace db
