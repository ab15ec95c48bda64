#include "refdata/reference_use.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/ui/host.h"
#include "refdata/row_gone.h"

namespace
{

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
    const bool singular = named.size() == 1 && takesSingular(single);
    return use.subject +
           (singular ? QStringLiteral(" ссылается ") : QStringLiteral(" ссылаются ")) +
           named.join(QStringLiteral(" и "));
}

} // namespace

bool deleteUnlessUsed(db::Connection& connection, const ReferenceUse& use, int id,
                      const std::function<int()>& deleteRow)
{
    db::Parameters key;
    key.resetNames({QStringLiteral("id")});
    key.declare(QStringLiteral("id"), db::ParamType::Integer);
    key.setValue(QStringLiteral("id"), id);

    Outcome outcome = Outcome::Deleted;
    QVector<qint64> counts;
    {
        // Messages wait until the transaction has ended: no lock is held while
        // the user reads them.
        db::Transaction transaction(connection);
        connection.execute(QStringLiteral("lock table ") +
                           use.lockedTables.join(QStringLiteral(", ")) +
                           QStringLiteral(" in share mode"));
        bool used = false;
        for (const Referrers& referrers : use.referrers) {
            QSqlQuery count = connection.run(referrers.countStatement, key);
            counts << (count.next() ? count.value(0).toLongLong() : 0);
            used = used || counts.last() > 0;
        }
        if (used)
            outcome = Outcome::InUse;
        else if (deleteRow() == 0)
            outcome = Outcome::Gone;
        else
            transaction.commit();
    }
    if (outcome == Outcome::InUse)
        ui::showError(QStringLiteral("Удаление невозможно: ") + useText(use, counts));
    else if (outcome == Outcome::Gone)
        reportRowGone();
    return outcome == Outcome::Deleted;
}
