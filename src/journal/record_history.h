#pragma once

#include "journal/record_store.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVector>
#include <vector>

namespace db
{
class Connection;
}

// The history of production records as the database keeps it
// (accounts_dep.smena_history), read and put into the journal's own terms.
namespace journal
{

// One line of the history: a record inserted, changed, deleted or restored.
struct RecordVersion {
    qint64 id = 0;
    QString changedAt; // DD.MM.YYYY HH:MM:SS
    QString action;    // insert, update, delete, restore, import
    int recordId = 0;
    QString workstation;
    QString role;
    QJsonObject before; // empty for an insert
    QJsonObject after;  // empty for a deletion
};

// One field of a record as the journal names it, before and after.
struct FieldChange {
    QString field;
    QString before; // empty for a new record
    QString after;  // empty for a deleted one
};

// The names the journal shows for the workers, products and operations that
// history lines point to.
struct RecordNames {
    QHash<int, QString> workers;    // accounts_dep.person.fio
    QHash<int, QString> marks;      // izdel.marka
    QHash<int, QString> operations; // the operation's kind, vid_oper.vid

    // Read for every id the versions mention.
    static RecordNames load(db::Connection& connection, const std::vector<RecordVersion>& versions);
};

// "Импорт: заменено записей 120, скопировано 118, откуда: smena (Tabel)".
QString importSummary(const RecordVersion& import);

// Every version of a record, newest first; a record restored from a deleted
// one continues with the deleted record's versions. A legacy import replaced
// every record, so a record's history starts at the last import's line.
std::vector<RecordVersion> recordVersions(db::Connection& connection, int recordId);

// The records deleted from a day and shift and not restored since, newest first.
std::vector<RecordVersion> deletedRecords(db::Connection& connection, const QDate& day, int shift);

// The fields that differ between two versions of a record, in the journal's
// order; every field when one side is empty.
QVector<FieldChange> changedFields(const QJsonObject& before, const QJsonObject& after,
                                   const RecordNames& names);

// "Добавлена", "Изменена", "Удалена", "Восстановлена", "Импорт".
QString actionText(const QString& action);

// Writes a deleted record again through the store, as a new record not yet
// accepted; its history line names the record it restores. A record restored
// elsewhere since its deletion was read is not restored again.
WriteResult restoreDeletedRecord(RecordStore& store, const RecordVersion& deleted);

} // namespace journal
