#include "journal/record_store.h"

#include "journal/worker_day.h"
#include "platform/db/connection.h"
#include "platform/db/number_text.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"
#include "timesheet/timesheet_locks.h"

#include <QSqlQuery>
#include <optional>

// The statements keep the journal's fixed pieces; every value put into them is
// a number the program holds itself (ids, range-checked counts, dates).
namespace journal
{

namespace
{

QString number(int value)
{
    return QString::number(value);
}

// The day as the journal's statements pass it: to_date('DD.MM.YYYY', format).
QString toDate(const QDate& date, const QString& format = QStringLiteral("DD.MM.YYYY"))
{
    return QStringLiteral("to_date('") + db::dateText(date) + QStringLiteral("', '") + format +
           QStringLiteral("')");
}

timesheet::CellKey cellOf(int worker, int shift, const QDate& date)
{
    return {worker, shift, date.year(), date.month()};
}

// Where a stored record sits in the time sheet, and its hours.
struct StoredPlace {
    int worker = 0;
    int shift = 0;
    QDate date;
    int hours = 0;
};

// The record's place, its row locked until the transaction ends; none when it is
// gone or no longer the version the user was shown. A row changed by a transaction
// this one waited for is read as that transaction left it.
std::optional<StoredPlace> lockSeenRecord(db::Connection& connection, const SeenRecord& record)
{
    QSqlQuery query = connection.run(
        QStringLiteral("select w_id, smena, data, time, xmin::text from accounts_dep.smena "
                       "where id=:id for update"),
        {{QStringLiteral("id"), db::ParamType::Integer, record.id}});
    if (!query.next() || query.value(4).toString() != record.version)
        return std::nullopt;
    return StoredPlace{query.value(0).toInt(), query.value(1).toInt(), query.value(2).toDate(),
                       query.value(3).toInt()};
}

// Whether the deleted record has been restored since its deletion's history line.
// History ids outgrow the integers that parameters bind; the line is the
// program's own number, so it goes in as text.
bool restoredSince(db::Connection& connection, const DeletedRecord& deleted)
{
    QSqlQuery query = connection.run(
        QStringLiteral("select count(*) from accounts_dep.smena_history where action='restore' "
                       "and id>%1 and old_row->>'id'=:record")
            .arg(deleted.historyLine),
        {{QStringLiteral("record"), db::ParamType::Text, QString::number(deleted.id)}});
    return query.next() && query.value(0).toInt() > 0;
}

bool isDuplicate(db::Connection& connection, const RecordValues& v, std::optional<int> ownId)
{
    QString sql = QStringLiteral("select count(id) as cnt from accounts_dep.SMENA where w_id=") +
                  number(v.workerId) + QStringLiteral(" and o_id=") + number(v.operationId) +
                  QStringLiteral(" and i_id=") + number(v.productId) +
                  QStringLiteral(" and data=") + toDate(v.date) + QStringLiteral(" and smena=") +
                  number(v.shift);
    if (ownId)
        sql += QStringLiteral(" and id<>") + number(*ownId);
    sql += QStringLiteral(" and color=") + number(v.colour);
    QSqlQuery query = connection.run(sql);
    return query.next() && query.value(0).toInt() > 0;
}

// Whether the worker, product and operation still exist. Asked after the record
// statement: a reference delete on another workstation locks the records'
// table until it commits, so a statement that waited for it sees its outcome.
bool referencesExist(db::Connection& connection, const RecordValues& v)
{
    QSqlQuery query = connection.run(
        QStringLiteral("select (select count(*) from accounts_dep.person where id = :worker) * "
                       "(select count(*) from accounts_dep.izdel where id = :product) * "
                       "(select count(*) from accounts_dep.oper where id = :operation)"),
        {{QStringLiteral("worker"), db::ParamType::Integer, v.workerId},
         {QStringLiteral("product"), db::ParamType::Integer, v.productId},
         {QStringLiteral("operation"), db::ParamType::Integer, v.operationId}});
    return query.next() && query.value(0).toInt() > 0;
}

QString priceText(const RecordValues& v)
{
    return db::sqlNumberText(db::roundTo4(v.unitPrice));
}

QString insertStatement(const RecordValues& v)
{
    return QStringLiteral("insert into accounts_dep.SMENA(w_id, i_id, o_id, cena, kol_vo, brak, "
                          "data, smena, color, time, vvod,ok, prize, id_doc, id_doc_item, "
                          "f_gds_qty_use, id_gds_use, id_cons_use) values(") +
           number(v.workerId) + ", " + number(v.productId) + ", " + number(v.operationId) + ", " +
           priceText(v) + "," + number(v.quantity) + ", " + number(v.rejects) + ", " +
           toDate(v.date, QStringLiteral("DD.MM.YYYY HH24:MI:SS")) + ", " + number(v.shift) + ", " +
           number(v.colour) + ", " + number(v.hours) + ", '" + db::dateText(QDate::currentDate()) +
           "', '" + QStringLiteral("no") + "', 0, 0, 0, 0, 0, 0)";
}

QString updateStatement(int recordId, const RecordValues& v)
{
    return QStringLiteral("update accounts_dep.SMENA set w_id=") + number(v.workerId) +
           ", i_id=" + number(v.productId) + ", o_id=" + number(v.operationId) +
           ", cena=" + priceText(v) + ", kol_vo=" + number(v.quantity) +
           ", brak=" + number(v.rejects) + ", data=" + toDate(v.date) +
           ", smena=" + number(v.shift) + ", color=" + number(v.colour) +
           ", time=" + number(v.hours) + ", vvod='" + db::dateText(QDate::currentDate()) +
           "', prize=0, id_doc=0, id_doc_item=0, f_gds_qty_use=0, id_gds_use=0, id_cons_use=0" +
           " where id=" + number(recordId);
}

// The time sheet row key of a worker's shift in the date's month.
QString cellRowCondition(int worker, int shift, const QDate& date)
{
    return QStringLiteral(" where w_id=") + number(worker) + QStringLiteral(" and smena=") +
           number(shift) + QStringLiteral(" and month=") + number(date.month()) +
           QStringLiteral(" and year=") + number(date.year());
}

int dayTotal(db::Connection& connection, int worker, int shift, const QDate& date)
{
    QSqlQuery query = connection.run(
        QStringLiteral("select sum(time) as tim from accounts_dep.smena where w_id=") +
        number(worker) + QStringLiteral(" and smena=") + number(shift) +
        QStringLiteral(" and data=") + toDate(date) +
        QStringLiteral(" group by w_id, smena, data"));
    return query.next() ? query.value(0).toInt() : 0;
}

QString dayColumn(const QDate& date)
{
    return QStringLiteral("d") + number(date.day());
}

// The cell of a saved record: the day's total, in a new row when the worker has
// none for that shift and month.
void writeCell(db::Connection& connection, int worker, int shift, const QDate& date)
{
    QSqlQuery count =
        connection.run(QStringLiteral("select count(w_id) as cnt from accounts_dep.h_tabel") +
                       cellRowCondition(worker, shift, date));
    const bool rowExists = count.next() && count.value(0).toInt() != 0;
    const int hours = dayTotal(connection, worker, shift, date);
    if (rowExists)
        connection.execute(QStringLiteral("update accounts_dep.h_tabel set ") + dayColumn(date) +
                           "=" + number(hours) + cellRowCondition(worker, shift, date));
    else
        connection.execute(QStringLiteral("insert into accounts_dep.h_tabel(smena, w_id, month, "
                                          "year, ") +
                           dayColumn(date) + ") values(" + number(shift) + ", " + number(worker) +
                           ", " + number(date.month()) + ", " + number(date.year()) + ", " +
                           number(hours) + ")");
}

// The cell a record left: corrected only where the worker has a row.
void correctCell(db::Connection& connection, int worker, int shift, const QDate& date)
{
    connection.execute(QStringLiteral("update accounts_dep.h_tabel set ") + dayColumn(date) + "=" +
                       number(dayTotal(connection, worker, shift, date)) +
                       cellRowCondition(worker, shift, date));
}

} // namespace

bool RecordStore::dayHasRoomFor(const RecordValues& values, std::optional<int> leftOut)
{
    const int others = workerDayHours(connection_, values.workerId, values.date, leftOut);
    if (others + values.hours <= maxDayHours)
        return true;
    // A day already past the limit (entered before it was kept) may still be
    // corrected, as long as its total does not grow.
    if (leftOut &&
        others + values.hours <= workerDayHours(connection_, values.workerId, values.date))
        return true;
    refusedDay_ = values.date;
    refusedDayHours_ = others + values.hours;
    return false;
}

WriteResult RecordStore::add(const RecordValues& values)
{
    return insert(values, nullptr);
}

WriteResult RecordStore::restore(const DeletedRecord& deleted, const RecordValues& values)
{
    return insert(values, &deleted);
}

WriteResult RecordStore::insert(const RecordValues& values, const DeletedRecord* restoring)
{
    db::Transaction transaction(connection_);
    lockWorkerDay(connection_, values.workerId, values.date);
    timesheet::lockCells(connection_, {cellOf(values.workerId, values.shift, values.date)});
    // Two restores of one record take the same locks, so the later one sees the earlier.
    if (restoring && restoredSince(connection_, *restoring))
        return WriteResult::Missing;
    if (isDuplicate(connection_, values, std::nullopt))
        return WriteResult::Duplicate;
    if (!dayHasRoomFor(values, std::nullopt))
        return WriteResult::TooManyHours;
    connection_.execute(insertStatement(values));
    if (!referencesExist(connection_, values))
        return WriteResult::ReferenceGone;
    writeCell(connection_, values.workerId, values.shift, values.date);
    transaction.commit();
    return WriteResult::Written;
}

WriteResult RecordStore::change(const SeenRecord& record, const RecordValues& values)
{
    db::Transaction transaction(connection_);
    const std::optional<StoredPlace> old = lockSeenRecord(connection_, record);
    if (!old)
        return WriteResult::Missing;
    lockWorkerDay(connection_, values.workerId, values.date);
    timesheet::lockCells(connection_, {cellOf(old->worker, old->shift, old->date),
                                       cellOf(values.workerId, values.shift, values.date)});
    if (isDuplicate(connection_, values, record.id))
        return WriteResult::Duplicate;
    if (!dayHasRoomFor(values, record.id))
        return WriteResult::TooManyHours;
    if (connection_.execute(updateStatement(record.id, values)) != 1)
        return WriteResult::Missing;
    if (!referencesExist(connection_, values))
        return WriteResult::ReferenceGone;
    writeCell(connection_, values.workerId, values.shift, values.date);
    const bool moved =
        old->worker != values.workerId || old->shift != values.shift || old->date != values.date;
    if (moved)
        correctCell(connection_, old->worker, old->shift, old->date);
    transaction.commit();
    return WriteResult::Written;
}

WriteResult RecordStore::remove(const SeenRecord& record)
{
    db::Transaction transaction(connection_);
    const std::optional<StoredPlace> old = lockSeenRecord(connection_, record);
    if (!old)
        return WriteResult::Missing;
    timesheet::lockCells(connection_, {cellOf(old->worker, old->shift, old->date)});
    if (connection_.execute(QStringLiteral("delete from accounts_dep.smena where id=") +
                            number(record.id)) != 1)
        return WriteResult::Missing;
    correctCell(connection_, old->worker, old->shift, old->date);
    transaction.commit();
    return WriteResult::Written;
}

// One statement: a row changed meanwhile is re-checked against the condition
// after the other write commits, and then no longer matches.
WriteResult RecordStore::setAccepted(const SeenRecord& record, bool accepted)
{
    const int touched = connection_.execute(
        QStringLiteral("update accounts_dep.smena set ok=:ok where id=:id and xmin::text=:seen"),
        {{QStringLiteral("ok"), db::ParamType::Text,
          accepted ? QStringLiteral("ok") : QStringLiteral("no")},
         {QStringLiteral("id"), db::ParamType::Integer, record.id},
         {QStringLiteral("seen"), db::ParamType::Text, record.version}});
    return touched == 0 ? WriteResult::Missing : WriteResult::Written;
}

QString refusalMessage(WriteResult result, const RecordStore& store)
{
    switch (result) {
    case WriteResult::Written:
        break;
    case WriteResult::Duplicate:
        return QStringLiteral("Позиция с такими параметрами уже заведена!");
    case WriteResult::Missing:
        return QStringLiteral(
            "Запись изменена или удалена на другом рабочем месте. Список перечитан.");
    case WriteResult::ReferenceGone:
        return QStringLiteral("Работник, изделие или операция записи удалены на другом рабочем "
                              "месте. Выберите их заново.");
    case WriteResult::TooManyHours:
        return QStringLiteral("У работника за %1 во всех сменах было бы %2 ч, а в сутках не "
                              "больше %3 ч. Запись не сохранена.")
            .arg(db::dateText(store.refusedDay()))
            .arg(store.refusedDayHours())
            .arg(maxDayHours);
    }
    return QString();
}

} // namespace journal
