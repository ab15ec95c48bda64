/*
 * Reads a journal record's history and turns it into readable field changes, and restores deleted
 * records. Each history line carries the old and new row as JSON. recordVersions reads newest
 * first, follows restore lines back to the records they revived, and ignores everything up to the
 * last import, whose own line comes last. RecordNames::load reads the names of every worker,
 * product and operation id in those rows, and changedFields renders each field's before and after
 * text with them. restoreDeletedRecord rebuilds values from a deleted row and writes them through
 * RecordStore while the session names the restored record.
 */
#include "journal/record_history.h"

#include "app/history_table.h"
#include "platform/db/connection.h"
#include "platform/db/number_text.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSet>
#include <QSqlQuery>

namespace journal
{

namespace
{

// The columns' order is the positional order readVersions reads. coalesce turns a missing record
// id into 0 and a missing row into empty text. The statement ends on the table name and a space,
// so a condition may start with an alias.
const QString versionColumns = QStringLiteral(
    "select id, to_char(changed_at, 'DD.MM.YYYY HH24:MI:SS'), action, coalesce(record_id, 0), "
    "workstation, role, coalesce(old_row::text, ''), coalesce(new_row::text, '') "
    "from accounts_dep.smena_history ");

// A restore chain longer than this is not followed further.
constexpr int maxRestores = 50;

QJsonObject jsonObject(const QString& text)
{
    // Text that is not a JSON object, including empty text, yields an empty object, which the rest
    // of the file treats as no row.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

std::vector<RecordVersion> readVersions(db::Connection& connection, const QString& condition,
                                        const db::Parameters& params)
{
    std::vector<RecordVersion> versions;
    QSqlQuery query = connection.run(versionColumns + condition, params);
    // Values go into RecordVersion by position, in the column order of versionColumns.
    while (query.next())
        versions.push_back(
            {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
             query.value(3).toInt(), query.value(4).toString(), query.value(5).toString(),
             jsonObject(query.value(6).toString()), jsonObject(query.value(7).toString())});
    return versions;
}

// The id of the last import's line, 0 when there was none.
qint64 lastImport(db::Connection& connection)
{
    QSqlQuery query = connection.run(QStringLiteral(
        "select coalesce(max(id), 0) from accounts_dep.smena_history where action='import'"));
    // Both an empty table and no import line give 0, so "id>0" then keeps every line.
    return query.next() ? query.value(0).toLongLong() : 0;
}

db::Parameter integerParam(const QString& name, int value)
{
    return {name, db::ParamType::Integer, value};
}

// The ids are joined with commas, e.g. {3, 7} becomes "3,7" in whatever order the set yields.
QString idList(const QSet<int>& ids)
{
    QStringList numbers;
    for (int id : ids)
        numbers << QString::number(id);
    return numbers.join(QLatin1Char(','));
}

// Reads id → name pairs for the ids; the statement ends with "in (".
void readNames(db::Connection& connection, const QString& statement, const QSet<int>& ids,
               QHash<int, QString>& names)
{
    // An empty set would leave "in ()", which SQL does not accept, so nothing is read and the map
    // stays as it was.
    if (ids.isEmpty())
        return;
    // The ids are numbers the program read itself; nothing typed reaches the text.
    QSqlQuery query = connection.run(statement + idList(ids) + QLatin1Char(')'));
    while (query.next())
        names.insert(query.value(0).toInt(), query.value(1).toString().trimmed());
}

// One field of the record: its column, the journal's name for it, and its text.
struct FieldRule {
    const char* column;
    QString title;
    // The captureless lambdas in fieldRules convert to this plain function pointer.
    QString (*text)(const QJsonValue& value, const RecordNames& names);
};

QString nameOf(const QHash<int, QString>& names, const QJsonValue& value)
{
    const int id = value.toInt();
    // An id without a read name shows as its number, e.g. 42 becomes "№42".
    return names.value(id, QStringLiteral("№%1").arg(id));
}

QString numberOf(const QJsonValue& value, const RecordNames&)
{
    return db::numberText(value.toDouble());
}

QString dateOf(const QJsonValue& value, const RecordNames&)
{
    return QDate::fromString(value.toString(), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
}

QString shiftOf(const QJsonValue& value, const RecordNames&)
{
    const int shift = value.toInt();
    // 4 reads "Переработка"; any other number n reads "Смена №n", e.g. 2 gives "Смена №2".
    return shift == 4 ? QStringLiteral("Переработка") : QStringLiteral("Смена №%1").arg(shift);
}

QString acceptanceOf(const QJsonValue& value, const RecordNames&)
{
    const QString mark = value.toString();
    // Only "ok" or "да" count as accepted; any other text, empty included, reads "не принята".
    return mark == QLatin1String("ok") || mark == QStringLiteral("да")
               ? QStringLiteral("принята")
               : QStringLiteral("не принята");
}

const std::vector<FieldRule>& fieldRules()
{
    // Built once on first call; the order of the rules is the order in which changes are listed.
    static const std::vector<FieldRule> rules{
        {"w_id", QStringLiteral("Фамилия И.О."),
         [](const QJsonValue& v, const RecordNames& n) { return nameOf(n.workers, v); }},
        {"i_id", QStringLiteral("Марка изделия"),
         [](const QJsonValue& v, const RecordNames& n) { return nameOf(n.marks, v); }},
        {"o_id", QStringLiteral("Операция"),
         [](const QJsonValue& v, const RecordNames& n) { return nameOf(n.operations, v); }},
        {"kol_vo", QStringLiteral("Кол-во"), numberOf},
        {"brak", QStringLiteral("Брак"), numberOf},
        {"time", QStringLiteral("Часы"), numberOf},
        {"color", QStringLiteral("Цвет"), numberOf},
        {"cena", QStringLiteral("Цена"), numberOf},
        {"data", QStringLiteral("Дата"), dateOf},
        {"smena", QStringLiteral("Смена"), shiftOf},
        {"ok", QStringLiteral("Приёмка"), acceptanceOf},
    };
    return rules;
}

QString fieldText(const FieldRule& rule, const QJsonObject& row, const RecordNames& names)
{
    // A side without a row (before an insert, after a delete) shows empty; a present row whose
    // column is null or absent shows "—".
    if (row.isEmpty())
        return QString();
    const QJsonValue value = row.value(QLatin1String(rule.column));
    return value.isNull() || value.isUndefined() ? QStringLiteral("—") : rule.text(value, names);
}

} // namespace

RecordNames RecordNames::load(db::Connection& connection,
                              const std::vector<RecordVersion>& versions)
{
    QSet<int> workers;
    QSet<int> products;
    QSet<int> operations;
    for (const RecordVersion& version : versions)
        for (const QJsonObject* row : {&version.before, &version.after}) {
            if (row->isEmpty())
                continue;
            workers.insert(row->value(QLatin1String("w_id")).toInt());
            products.insert(row->value(QLatin1String("i_id")).toInt());
            operations.insert(row->value(QLatin1String("o_id")).toInt());
        }
    RecordNames names;
    readNames(connection, QStringLiteral("select id, fio from accounts_dep.person where id in ("),
              workers, names.workers);
    readNames(connection, QStringLiteral("select id, marka from accounts_dep.izdel where id in ("),
              products, names.marks);
    // An operation's name is its kind, joined through oper.vid to vid_oper.
    readNames(connection,
              QStringLiteral("select oper.id, vid_oper.vid from accounts_dep.oper, "
                             "accounts_dep.vid_oper where oper.vid=vid_oper.id and oper.id in ("),
              operations, names.operations);
    return names;
}

std::vector<RecordVersion> recordVersions(db::Connection& connection, int recordId)
{
    // Read once up front, so every step of the chain excludes lines up to the last import.
    const qint64 importId = lastImport(connection);
    std::vector<RecordVersion> versions;
    // The first query has no real upper bound; later ones stop below the restore line they came
    // from.
    qint64 before = std::numeric_limits<qint64>::max();
    // At most maxRestores + 1 queries, one for the record and one per restore followed.
    for (int restores = 0; restores <= maxRestores; ++restores) {
        // History ids outgrow the integers that parameters bind; they are the program's own
        // numbers, so they go in as text.
        const std::vector<RecordVersion> own = readVersions(
            connection,
            QStringLiteral("where record_id=:record and id>%1 and id<%2 order by id desc")
                .arg(importId)
                .arg(before),
            {integerParam(QStringLiteral("record"), recordId)});
        versions.insert(versions.end(), own.begin(), own.end());
        if (own.empty() || own.back().action != QLatin1String("restore") ||
            own.back().before.isEmpty())
            break;
        // The restored record's own versions, before its restore.
        recordId = own.back().before.value(QLatin1String("id")).toInt();
        before = own.back().id;
    }
    // The import line is appended after the oldest version, closing the list.
    if (importId > 0) {
        const std::vector<RecordVersion> import =
            readVersions(connection, QStringLiteral("where id=%1").arg(importId), {});
        versions.insert(versions.end(), import.begin(), import.end());
    }
    return versions;
}

std::vector<RecordVersion> deletedRecords(db::Connection& connection, const QDate& day, int shift)
{
    // Deletes since the last import for the day and shift whose record was not restored by a later
    // line. The JSON fields compare as text, hence the day in ISO form and the shift as a string.
    return readVersions(
        connection,
        QStringLiteral(
            "deleted where action='delete' and id>%1 and old_row->>'data'=:day "
            "and old_row->>'smena'=:shift and not exists (select from "
            "accounts_dep.smena_history restored where restored.action='restore' and "
            "restored.id>deleted.id and restored.old_row->>'id'=deleted.record_id::text) "
            "order by id desc")
            .arg(lastImport(connection)),
        {{QStringLiteral("day"), db::ParamType::Text, day.toString(Qt::ISODate)},
         {QStringLiteral("shift"), db::ParamType::Text, QString::number(shift)}});
}

QVector<FieldChange> changedFields(const QJsonObject& before, const QJsonObject& after,
                                   const RecordNames& names)
{
    QVector<FieldChange> changes;
    // With one side empty, an insert or a delete, every field is listed without comparing.
    const bool whole = before.isEmpty() || after.isEmpty();
    for (const FieldRule& rule : fieldRules()) {
        const QLatin1String column(rule.column);
        if (!whole && before.value(column) == after.value(column))
            continue;
        FieldChange change{rule.title, fieldText(rule, before, names),
                           fieldText(rule, after, names)};
        // Two namesakes, or two products of one mark: the numbers tell them apart.
        if (!whole && change.before == change.after) {
            change.before += QStringLiteral(" (№%1)").arg(before.value(column).toInt());
            change.after += QStringLiteral(" (№%1)").arg(after.value(column).toInt());
        }
        changes.push_back(change);
    }
    return changes;
}

QString actionText(const QString& action)
{
    if (action == QLatin1String("insert"))
        return QStringLiteral("Добавлена");
    if (action == QLatin1String("update"))
        return QStringLiteral("Изменена");
    if (action == QLatin1String("delete"))
        return QStringLiteral("Удалена");
    if (action == QLatin1String("restore"))
        return QStringLiteral("Восстановлена");
    // Any other action, "import" included, reads "Импорт".
    return QStringLiteral("Импорт");
}

QString importSummary(const RecordVersion& import)
{
    // An import line's new row holds the counts and the source; an absent key gives 0 or empty
    // text.
    const QJsonObject summary = import.after;
    return QStringLiteral("Импорт: заменено записей %1, скопировано %2, откуда: %3")
        .arg(summary.value(QLatin1String("replaced")).toInt())
        .arg(summary.value(QLatin1String("copied")).toInt())
        .arg(summary.value(QLatin1String("source")).toString());
}

WriteResult restoreDeletedRecord(RecordStore& store, const RecordVersion& deleted)
{
    db::Connection& connection = store.connection();
    const QJsonObject& row = deleted.before;
    // A column absent from the deleted row gives 0.
    const auto number = [&](const char* column) {
        return row.value(QLatin1String(column)).toInt();
    };
    RecordValues values;
    values.workerId = number("w_id");
    values.productId = number("i_id");
    values.operationId = number("o_id");
    values.unitPrice = row.value(QLatin1String("cena")).toDouble();
    values.quantity = number("kol_vo");
    values.rejects = number("brak");
    values.hours = number("time");
    values.colour = number("color");
    // An unreadable date gives an invalid QDate.
    values.date = QDate::fromString(row.value(QLatin1String("data")).toString(), Qt::ISODate);
    values.shift = number("smena");

    // The history line of the insert names the record it restores.
    const auto restoring = [&](int recordId) {
        // With false as the third argument PostgreSQL keeps the setting for the whole session, not
        // just one transaction, so it must be reset afterwards. Record id 0 sends empty text.
        connection.run(QStringLiteral("select set_config('shop.restore', :record, false)"),
                       {{QStringLiteral("record"), db::ParamType::Text,
                         recordId ? QString::number(recordId) : QString()}});
    };
    restoring(deleted.recordId);
    // The reset runs whether store.restore returns or throws.
    const auto done = qScopeGuard([&] {
        // A connection that fails here fails every later statement as well.
        try {
            // An exception leaving the guard's destructor would end the program, so a failed reset
            // is swallowed here.
            restoring(0);
        } catch (const std::exception&) {
        }
    });
    // The store gets the delete line's history id and the deleted record's id together with the
    // rebuilt values.
    return store.restore({deleted.id, deleted.recordId}, values);
}

} // namespace journal
