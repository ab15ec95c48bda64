/*
 * Deletes a reference row only when nothing points to it. deleteUnlessUsed locks the referrers'
 * tables and re-checks the list's current row under a row lock through seeCurrentRow. It then runs
 * each referrer's count statement with the row's id and calls deleteRow only when every count is
 * zero. The outcome leaves the transaction's lambda first, and only then does useText turn the
 * counts into a refusal, or the book's message is shown.
 */
#include "refdata/reference_use.h"

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/host.h"
#include "refdata/seen_row.h"

namespace
{

// Only Deleted follows a commit; InUse and Gone return before it.
enum class Outcome { Deleted, InUse, Gone };

// "на изделие ссылаются 3 операции и 1 234 записи"; only counts above 0 are named.
QString useText(const ReferenceUse& use, const QVector<qint64>& counts)
{
    QStringList named;
    qint64 single = 0;
    for (int i = 0; i < counts.size(); ++i) {
        if (counts[i] > 0) {
            named << countedNoun(counts[i], use.referrers[i].noun);
            single = counts[i];
        }
    }
    // single holds the last positive count and matters only when exactly one referrer is named.
    // Counts {0, 1} take the singular verb if takesSingular(1) accepts it, while {2, 5} name two
    // referrers and always take the plural.
    const bool singular = named.size() == 1 && takesSingular(single);
    return use.subject +
           (singular ? QStringLiteral(" ссылается ") : QStringLiteral(" ссылаются ")) +
           named.join(QStringLiteral(" и "));
}

} // namespace

bool deleteUnlessUsed(db::Connection& connection, const ReferenceUse& use, const BookRows& book,
                      db::Dataset& list, const std::function<int()>& deleteRow)
{
    // The id is read from the list before the transaction, and each count statement binds it as
    // :id.
    const db::Parameters key{{QStringLiteral("id"), db::ParamType::Integer,
                              list.fieldByName(QStringLiteral("id")).asInteger()}};
    QVector<qint64> counts;
    // Messages wait until the transaction has ended: no lock is held while the
    // user reads them.
    const Outcome outcome = [&] {
        db::Transaction transaction(connection);
        connection.execute(QStringLiteral("lock table ") +
                           use.lockedTables.join(QStringLiteral(", ")) +
                           QStringLiteral(" in share mode"));
        // Passing true locks the row itself, so it cannot change between the counting and the
        // delete.
        if (!seeCurrentRow(connection, list, book.versionTable, true))
            return Outcome::Gone;
        bool used = false;
        for (const Referrers& referrers : use.referrers) {
            QSqlQuery count = connection.run(referrers.countStatement, key);
            // A count statement that yields no row counts as 0. Counts keep referrer order, which
            // useText relies on to pair each count with its noun.
            counts << (count.next() ? count.value(0).toLongLong() : 0);
            // Counting goes on after a use is found, so the refusal names every referrer.
            used = used || counts.last() > 0;
        }
        if (used)
            return Outcome::InUse;
        // A delete that touched no rows is reported like a row gone elsewhere.
        if (deleteRow() == 0)
            return Outcome::Gone;
        transaction.commit();
        return Outcome::Deleted;
    }();
    if (outcome == Outcome::InUse)
        ui::showError(QStringLiteral("Удаление невозможно: ") + useText(use, counts));
    else if (outcome == Outcome::Gone)
        ui::showError(book.changedMessage);
    return outcome == Outcome::Deleted;
}
