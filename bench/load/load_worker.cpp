#include "load_worker.h"

#include "app/data_module.h"
#include "backend_killer.h"
#include "harness.h"
#include "journal/record_store.h"
#include "load_plant.h"
#include "timesheet/month_rebuild.h"
#include "write_log.h"

#include <QFile>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>

namespace load
{

namespace
{

// The records most writes meet on, and the longest a process looks at a record
// before writing it.
constexpr int hotRecords = 6;
constexpr int maxLookMs = 20;

// A stored record as picked for a change, delete or acceptance, with the row
// version it was read at.
struct PickedRecord {
    journal::SeenRecord seen;
    int worker = 0;
    int shift = 0;
    QDate date;
};

class LoadWorker
{
public:
    LoadWorker(TDataModule6& dataModule, Plant plant, int index, QTextStream& log)
        : dataModule_(dataModule), store_(dataModule.ADO_DB), plant_(std::move(plant)),
          index_(index), random_(std::random_device{}() + unsigned(index)), log_(log)
    {
    }

    void run(qint64 deadlineNs)
    {
        while (monotonicNs() < deadlineNs) {
            if (!named_ && !nameConnection()) {
                QThread::msleep(20);
                continue;
            }
            step();
        }
    }

private:
    // After the connection was lost the next statement opens it again, without the name.
    bool nameConnection()
    {
        try {
            dataModule_.ADO_DB.execute(QStringLiteral("set application_name = '") +
                                       processName(index_) + QLatin1Char('\''));
            named_ = true;
            namingFailed_ = false;
            return true;
        } catch (const db::Error& error) {
            // Said once: a process that cannot name its connection does nothing more.
            if (!namingFailed_)
                tell(QStringLiteral("cannot name its connection: ") + error.message());
            namingFailed_ = true;
            return false;
        }
    }

    // One write chosen by weight.
    void step()
    {
        LoggedWrite write;
        write.kind = chooseKind();
        write.startNs = monotonicNs();
        try {
            if (!perform(write))
                return;
        } catch (const db::Error& error) {
            fail(write, error.message());
        } catch (const std::exception& error) {
            fail(write, QString::fromUtf8(error.what()));
        }
        log_ << toLine(write) << '\n';
    }

    // What the log of writes has no place for goes to the check's error output.
    void tell(const QString& text) const
    {
        std::fprintf(stderr, "load process %d %s\n", index_, qPrintable(text));
    }

    void fail(LoggedWrite& write, const QString& message)
    {
        named_ = false;
        write.outcome = Outcome::Failed;
        write.endNs = monotonicNs();
        write.error = message;
    }

    WriteKind chooseKind() { return WriteKind(kindWeights_(random_)); }

    // Answers false when there was nothing to do (no record to pick).
    bool perform(LoggedWrite& write)
    {
        if (write.kind == WriteKind::Add) {
            write.values = randomValues();
            timed(write, [&] { return store_.add(write.values); });
            if (write.acknowledged())
                write.recordId = addedRecordId();
            return true;
        }
        if (write.kind == WriteKind::Rebuild) {
            const QDate day = chooseFrom(plant_.days);
            write.values.date = QDate(day.year(), day.month(), 1);
            timed(write, [&] {
                timesheet::rebuildMonth(dataModule_, day.month(), day.year(), [](int) {});
                return journal::WriteResult::Written;
            });
            return true;
        }
        const std::optional<PickedRecord> record = pickRecord();
        if (!record)
            return false;
        write.recordId = record->seen.id;
        write.seenVersion = record->seen.version;
        // The user looks at the record before writing; others may write it meanwhile.
        QThread::msleep(ulong(between(0, maxLookMs)));
        if (write.kind == WriteKind::Change) {
            write.values = randomValues();
            // A third of the changes keep the record's place, the rest move it.
            if (between(0, 2) == 0) {
                write.values.workerId = record->worker;
                write.values.shift = record->shift;
                write.values.date = record->date;
            }
            timed(write, [&] { return store_.change(record->seen, write.values); });
        } else if (write.kind == WriteKind::Remove) {
            timed(write, [&] { return store_.remove(record->seen); });
        } else {
            write.accepted = between(0, 1) == 1;
            timed(write, [&] { return store_.setAccepted(record->seen, write.accepted); });
        }
        return true;
    }

    template <class Write> void timed(LoggedWrite& write, Write call)
    {
        write.startNs = monotonicNs();
        const journal::WriteResult result = call();
        write.endNs = monotonicNs();
        write.outcome = result == journal::WriteResult::Written        ? Outcome::Written
                        : result == journal::WriteResult::Duplicate    ? Outcome::Duplicate
                        : result == journal::WriteResult::TooManyHours ? Outcome::TooManyHours
                                                                       : Outcome::Missing;
    }

    // The key the add's insert drew on this session; 0 when the connection
    // went away after the commit and the key cannot be read any more.
    int addedRecordId()
    {
        try {
            QSqlQuery query = dataModule_.ADO_DB.run(QStringLiteral(
                "select currval(pg_get_serial_sequence('accounts_dep.smena', 'id'))"));
            return query.next() ? query.value(0).toInt() : 0;
        } catch (const db::Error& error) {
            tell(QStringLiteral("cannot read the key of its added record: ") + error.message());
            named_ = false;
            return 0;
        }
    }

    // Half the picks go to a few records every process keeps writing, so that
    // writes of one record read at one version meet often.
    std::optional<PickedRecord> pickRecord()
    {
        const QString among =
            between(0, 1) == 0
                ? QStringLiteral(" where id in (select id from accounts_dep.smena order by id "
                                 "limit %1)")
                      .arg(hotRecords)
                : QString();
        QSqlQuery query = dataModule_.ADO_DB.run(
            QStringLiteral("select id, xmin::text, w_id, smena, data from accounts_dep.smena") +
            among + QStringLiteral(" order by random() limit 1"));
        if (!query.next())
            return std::nullopt;
        return PickedRecord{{query.value(0).toInt(), query.value(1).toString()},
                            query.value(2).toInt(),
                            query.value(3).toInt(),
                            query.value(4).toDate()};
    }

    journal::RecordValues randomValues()
    {
        static const std::vector<int> colours{0, 1, 9003};
        const Operation operation = chooseFrom(plant_.operations);
        journal::RecordValues values;
        values.workerId = chooseFrom(plant_.workers);
        values.productId = operation.productId;
        values.operationId = operation.id;
        values.unitPrice = between(100, 5000) / 100.0;
        values.quantity = between(1, 200);
        values.rejects = between(0, 3);
        // Short turns, so that a worker's day fills up only now and then.
        values.hours = between(0, 2);
        values.colour = chooseFrom(colours);
        values.date = chooseFrom(plant_.days);
        values.shift = between(1, 4);
        return values;
    }

    int between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    template <class T> T chooseFrom(const std::vector<T>& values)
    {
        return values.at(size_t(between(0, int(values.size()) - 1)));
    }

    TDataModule6& dataModule_;
    journal::RecordStore store_;
    const Plant plant_;
    const int index_;
    // Whether the connection carries the process's name (a lost one is opened again without).
    bool named_ = false;
    bool namingFailed_ = false;
    std::mt19937 random_;
    // Adds, changes, deletes, acceptances and month rebuilds, in the order of WriteKind.
    std::discrete_distribution<int> kindWeights_{30, 30, 22, 13, 5};
    QTextStream& log_;
};

} // namespace

void runWorker(const WorkerSettings& settings)
{
    const qint64 deadlineNs = monotonicNs() + qint64(settings.seconds) * 1000000000;
    QFile file(settings.logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw std::runtime_error("cannot write " + settings.logPath.toStdString());
    QTextStream log(&file);
    TDataModule6 dataModule;
    dataModule.ADO_DB.open(bench::connectionString(settings.database));
    LoadWorker worker(dataModule, readPlant(dataModule.ADO_DB), settings.index, log);
    worker.run(deadlineNs);
    log.flush();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("cannot write " + settings.logPath.toStdString());
}

} // namespace load
