/*
 * Checks the logged writes of the load processes against the stored production records.
 * checkAcknowledgedWrites groups the writes that may have landed by record key and reads every
 * stored record once. It then hands each record's saves and deletes to checkValues and its adds
 * and acceptances to checkMark. Both checks accept the stored state if it matches any write that
 * no acknowledged write strictly followed in time. checkVersions then looks across all writes for
 * acknowledged ones based on the same row version, and every fault found goes into WriteFindings
 * as a line of text beside its counts.
 */
#include "write_check.h"

#include "platform/db/connection.h"
#include "platform/db/number_text.h"

#include <QHash>
#include <QSqlQuery>
#include <cmath>

namespace load
{

namespace
{

struct StoredRecord {
    journal::RecordValues values;
    bool accepted = false;
};

QHash<int, StoredRecord> readStoredRecords(const db::Connection& connection)
{
    QHash<int, StoredRecord> records;
    QSqlQuery query = connection.run(
        QStringLiteral("select id, w_id, i_id, o_id, cena, kol_vo, brak, time, color, data, "
                       "smena, ok from accounts_dep.smena"));
    while (query.next()) {
        // The entry for an id is created or reused, so a later row with the same id overwrites the
        // values of an earlier one.
        StoredRecord& record = records[query.value(0).toInt()];
        journal::RecordValues& v = record.values;
        v.workerId = query.value(1).toInt();
        v.productId = query.value(2).toInt();
        v.operationId = query.value(3).toInt();
        v.unitPrice = query.value(4).toDouble();
        v.quantity = query.value(5).toInt();
        v.rejects = query.value(6).toInt();
        v.hours = query.value(7).toInt();
        v.colour = query.value(8).toInt();
        v.date = query.value(9).toDate();
        v.shift = query.value(10).toInt();
        // The mark is trimmed, so padded text still compares. Either of the two spellings counts
        // as accepted; any other text, an empty or null one included, counts as not accepted.
        const QString mark = query.value(11).toString().trimmed();
        record.accepted = mark == QLatin1String("ok") || mark == QStringLiteral("да");
    }
    return records;
}

bool sameValues(const journal::RecordValues& a, const journal::RecordValues& b)
{
    // Prices are compared after db::roundTo4 on both sides, within 1e-6, so the double a process
    // logged can match what the column gave back.
    return a.workerId == b.workerId && a.productId == b.productId &&
           a.operationId == b.operationId &&
           std::fabs(db::roundTo4(a.unitPrice) - db::roundTo4(b.unitPrice)) < 1e-6 &&
           a.quantity == b.quantity && a.rejects == b.rejects && a.hours == b.hours &&
           a.colour == b.colour && a.date == b.date && a.shift == b.shift;
}

QString valuesText(const journal::RecordValues& v)
{
    return QStringLiteral("worker %1, product %2, operation %3, price %4, quantity %5, rejects %6, "
                          "hours %7, colour %8, %9 shift %10")
        .arg(v.workerId)
        .arg(v.productId)
        .arg(v.operationId)
        .arg(v.unitPrice)
        .arg(v.quantity)
        .arg(v.rejects)
        .arg(v.hours)
        .arg(v.colour)
        .arg(v.date.toString(Qt::ISODate))
        .arg(v.shift);
}

QString writeText(const LoggedWrite& write)
{
    QString text = kindName(write.kind) + QStringLiteral(" by process %1").arg(write.process);
    if (write.kind == WriteKind::Add || write.kind == WriteKind::Change)
        text += QStringLiteral(" (") + valuesText(write.values) + QLatin1Char(')');
    if (write.kind == WriteKind::Accept)
        text += write.accepted ? QStringLiteral(" (ok)") : QStringLiteral(" (no)");
    return text;
}

// The writes that may be the last one to have landed: none that was
// acknowledged started after its answer came.
std::vector<const LoggedWrite*> lastCandidates(const std::vector<const LoggedWrite*>& writes)
{
    std::vector<const LoggedWrite*> candidates;
    // Quadratic in the writes of one record. A write never follows itself, because its start is
    // not after its end. Example: A is acknowledged over 0–10, B failed over 5–15, C is
    // acknowledged from 12. C started after A ended (12 > 10), so A drops out; B and C stay, and
    // either may show.
    for (const LoggedWrite* write : writes) {
        bool followed = false;
        for (const LoggedWrite* other : writes)
            followed = followed || (other->acknowledged() && other->startNs > write->endNs);
        if (!followed)
            candidates.push_back(write);
    }
    return candidates;
}

bool anyAcknowledged(const std::vector<const LoggedWrite*>& writes)
{
    for (const LoggedWrite* write : writes)
        if (write->acknowledged())
            return true;
    return false;
}

QString candidatesText(const std::vector<const LoggedWrite*>& candidates)
{
    QStringList texts;
    for (const LoggedWrite* write : candidates)
        texts << writeText(*write) +
                     (write->acknowledged() ? QString() : QStringLiteral(", failed"));
    return texts.join(QStringLiteral("; "));
}

// The record's presence and values against its saves and deletes.
void checkValues(int id, const std::vector<const LoggedWrite*>& saves, const StoredRecord* stored,
                 QStringList& violations)
{
    // With no acknowledged save, failed writes alone may or may not have landed, so the record's
    // state is not bound and nothing is checked.
    if (!anyAcknowledged(saves))
        return;
    const std::vector<const LoggedWrite*> candidates = lastCandidates(saves);
    for (const LoggedWrite* write : candidates) {
        const bool deleted = write->kind == WriteKind::Remove;
        // A delete candidate matches when the record is gone; an add or change matches when the
        // record is stored with its values. One match is enough to pass.
        if (deleted ? !stored : stored && sameValues(write->values, stored->values))
            return;
    }
    violations << QStringLiteral("record %1 is %2, but the last writes were: %3")
                      .arg(id)
                      .arg(stored ? QStringLiteral("stored with ") + valuesText(stored->values)
                                  : QStringLiteral("gone"))
                      .arg(candidatesText(candidates));
}

// The acceptance mark of a stored record against its adds (which write "no") and acceptances.
void checkMark(int id, const std::vector<const LoggedWrite*>& marks, const StoredRecord& stored,
               QStringList& violations)
{
    if (!anyAcknowledged(marks))
        return;
    const std::vector<const LoggedWrite*> candidates = lastCandidates(marks);
    for (const LoggedWrite* write : candidates)
        if ((write->kind == WriteKind::Accept && write->accepted) == stored.accepted)
            return;
    violations << QStringLiteral("record %1 is marked %2, but the last marks were: %3")
                      .arg(id)
                      .arg(stored.accepted ? QStringLiteral("accepted")
                                           : QStringLiteral("not accepted"))
                      .arg(candidatesText(candidates));
}

// Acknowledged writes of one record that were both based on the same version,
// and the writes refused because one based on their version landed first.
void checkVersions(const std::vector<LoggedWrite>& writes, WriteFindings& findings)
{
    QHash<QPair<int, QString>, std::vector<const LoggedWrite*>> byVersion;
    // Only acknowledged writes that carried a version are grouped, so adds and rebuilds stay out.
    for (const LoggedWrite& write : writes)
        if (write.acknowledged() && !write.seenVersion.isEmpty())
            byVersion[{write.recordId, write.seenVersion}].push_back(&write);
    for (const LoggedWrite& write : writes)
        if (write.outcome == Outcome::Missing &&
            byVersion.contains({write.recordId, write.seenVersion}))
            ++findings.refusedAsStale;
    for (auto it = byVersion.cbegin(); it != byVersion.cend(); ++it) {
        findings.versionedWrites += int(it.value().size());
        if (it.value().size() > 1)
            findings.violations << QStringLiteral(
                                       "record %1: acknowledged writes all based on version %2: %3")
                                       .arg(it.key().first)
                                       .arg(it.key().second, candidatesText(it.value()));
    }
}

} // namespace

WriteFindings checkAcknowledgedWrites(const db::Connection& connection,
                                      const std::vector<LoggedWrite>& writes)
{
    WriteFindings findings;
    QHash<int, std::vector<const LoggedWrite*>> byRecord;
    for (const LoggedWrite& write : writes) {
        // Rebuilds touch no single record. Duplicate, Missing and TooManyHours answers changed
        // nothing, so only written and failed writes are kept.
        if (write.kind == WriteKind::Rebuild || !write.mayHaveLanded())
            continue;
        // Key 0 means unknown. Acknowledged writes with it are only counted, and failed ones are
        // dropped.
        if (write.recordId == 0) {
            findings.unknownKeys += write.acknowledged() ? 1 : 0;
            continue;
        }
        findings.acknowledgedWrites += write.acknowledged() ? 1 : 0;
        byRecord[write.recordId].push_back(&write);
    }

    const QHash<int, StoredRecord> stored = readStoredRecords(connection);
    for (auto it = byRecord.cbegin(); it != byRecord.cend(); ++it) {
        std::vector<const LoggedWrite*> saves;
        std::vector<const LoggedWrite*> marks;
        for (const LoggedWrite* write : it.value()) {
            // A write can go to both lists: an add is both a save and a mark, a remove only a
            // save, an acceptance only a mark.
            if (write->kind != WriteKind::Accept)
                saves.push_back(write);
            if (write->kind == WriteKind::Add || write->kind == WriteKind::Accept)
                marks.push_back(write);
        }
        const auto found = stored.constFind(it.key());
        const StoredRecord* record = found == stored.cend() ? nullptr : &found.value();
        checkValues(it.key(), saves, record, findings.violations);
        // The mark is checked only for a stored record, since a gone one has no mark to compare.
        if (record)
            checkMark(it.key(), marks, *record, findings.violations);
        // A record counts as checked only if one of its writes was acknowledged, matching the
        // early returns of the two checks.
        findings.recordsChecked += anyAcknowledged(it.value()) ? 1 : 0;
    }
    checkVersions(writes, findings);
    return findings;
}

} // namespace load
