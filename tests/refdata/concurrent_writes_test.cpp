/*
 * Two workstations, each on its own database connection, read one row at the same version and then
 * write it at the same moment. The test checks that exactly one write is kept and the other is
 * refused with its message. A Workstation maps a connection to a Write: it reads and prepares when
 * called, and the returned Write only sends. AllHaveRead holds each side between these two steps
 * so both reads come before either write. Each case resets its rows and runs four rounds,
 * comparing the stored state with the one expected for whichever write was kept.
 */
#include "plant_fixture.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "refdata/operation_editor.h"
#include "refdata/product_editor.h"
#include "refdata/seen_row.h"
#include "refdata/step_writes.h"
#include "refdata/worker_editor.h"
#include "released_together.h"
#include "test_database.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

namespace
{

// Holds each workstation until every one has read what its user saw.
class AllHaveRead
{
public:
    // waiting_ counts the workstations still to read and must equal the number of callers. With
    // one fewer, the second caller takes it below zero and waits forever; with one more, it never
    // reaches zero.
    explicit AllHaveRead(int workstations) : waiting_(workstations) {}

    void arriveAndWait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The last to arrive brings the count to zero and wakes the rest. The predicate covers
        // spurious wakeups, and since the count is never reset, each object serves a single round.
        if (--waiting_ == 0)
            read_.notify_all();
        else
            read_.wait(lock, [this] { return waiting_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable read_;
    int waiting_;
};

// A workstation's write, answering its refusal when it was refused.
using Write = std::function<std::optional<QString>()>;
// On its own connection a workstation reads what its user sees and answers the
// write the user then makes.
using Workstation = std::function<Write(db::Connection&)>;

// Two workstations change one row the user of each saw at the same version.
Workstation changeOfRow(const BookRows& book, int id,
                        const std::function<void(db::Command&)>& compose)
{
    // Reading xmin records the row version this user saw. The update is composed at the same time,
    // before the barrier, so the returned Write does nothing but send it against that version.
    return [=](db::Connection& connection) -> Write {
        QSqlQuery read = connection.run(
            QString("select xmin::text from %1 where id = %2").arg(book.versionTable).arg(id));
        read.next();
        const SeenRow seen{id, read.value(0).toString()};
        // Held in a shared_ptr so the copyable Write stored in std::function can carry the one
        // Command it sends.
        auto update = std::make_shared<db::Command>(connection);
        compose(*update);
        // The connection is captured by reference and must outlive the Write; the test body calls
        // the Write in the same scope that owns the connection.
        return [=, &connection] { return writeSeenRow(connection, book, seen, *update); };
    };
}

// The steps of an operation as a steps editor shows them, on the step given.
std::shared_ptr<db::Dataset> stepsOn(db::Connection& connection, int operation, int step)
{
    // The dataset is opened on the operation's steps and located on the given step id, as a steps
    // editor stands when its user acts.
    auto steps = std::make_shared<db::Dataset>(connection);
    prepareSteps(*steps);
    steps->setParam("o_id", operation);
    steps->open();
    steps->locate("id", step);
    return steps;
}

// step is taken by reference because the test sets the step ids anew each round, after the cases
// are built. It is read only when the Workstation runs.
Workstation stepDelete(int operation, const int& step)
{
    return [operation, &step](db::Connection& connection) -> Write {
        auto steps = stepsOn(connection, operation, step);
        return [steps, operation, &connection] {
            // deleteStepUnlessLast answers the refusal text, or nothing when the delete went
            // through.
            return deleteStepUnlessLast(connection, *steps, operation);
        };
    };
}

Workstation stepPrice(int operation, const int& step, double price)
{
    return [operation, &step, price](db::Connection& connection) -> Write {
        auto steps = stepsOn(connection, operation, step);
        // The edit goes through the dataset's post. A RowChanged thrown there becomes the refusal,
        // and a post that throws nothing means the write was kept.
        return [steps, price]() -> std::optional<QString> {
            steps->edit();
            steps->fieldByName("price").setValue(price);
            try {
                steps->post();
            } catch (const db::RowChanged& changed) {
                return changed.message();
            }
            return std::nullopt;
        };
    };
}

class ConcurrentWritesTest : public testing::Test
{
protected:
    // Each test starts from an emptied database, so rows left by other tests cannot change the
    // states compared.
    void SetUp() override { database.clear(); }

    TestDatabase& database = TestDatabase::instance();
};

// Two workstations write one row at the same moment, each over what its user
// saw. Whichever comes first is kept; the other is refused with its message and
// writes nothing, so the row holds exactly the first write. Each case runs a
// few rounds, as the order differs from round to round.
TEST_F(ConcurrentWritesTest, TheFirstOfTwoWritesIsKeptAndTheSecondRefused)
{
    const int bracket = plant::addProduct("КР-100", 1);
    const int profile = plant::addProduct("ПР-20", 1);
    const int welding = plant::addKind("Сварка");
    const int painting = plant::addKind("Покраска");
    const int worker = plant::addWorker("Быков Б.Б.", "Цех 1");
    const int operation = plant::addOperation(bracket, welding, 0, {12});
    const int stepped = plant::addOperation(profile, welding, 0, {});
    // The two steps of "stepped", inserted anew each round.
    int firstStep = 0;
    // Both ids are set each round before the workstations run; the step workstations hold
    // references to these variables.
    int secondStep = 0;
    // Each round puts back two steps, norma 0 at price 1.02 and norma 100 at price 3. The steps
    // query lists them as norma/price in norma order, so this state reads "0/1.02 100/3".
    const QString newSteps =
        QString("delete from accounts_dep.norm where o_id = %1; insert into accounts_dep.norm "
                "(o_id, norma, price, prize) values (%1, 0, 1.02, 0), (%1, 100, 3, 0)")
            .arg(stepped);
    const QString steps = QString("select string_agg(norma || '/' || price, ' ' order by norma) "
                                  "from accounts_dep.norm where o_id = %1")
                              .arg(stepped);
    const QString stepChanged =
        "Норматив изменён или удалён на другом рабочем месте. Список перечитан.";

    // In the product, worker and operation cases each side changes a different field of one row,
    // so the stored state shows which single write landed and that the refused one left nothing.
    // In the delete-against-delete case, whichever delete comes second would remove the last step
    // and is refused, leaving "100/3" or "0/1.02". In the last case the price edit and the delete
    // target the same second step.
    const struct {
        const char* name;
        QString reset; // the row or rows as both users saw them
        QString state; // what is stored
        Workstation first;
        Workstation second;
        QString firstKept;  // the state when the first workstation's write is kept
        QString secondKept; // ... and when the second's is
        QString refusal;
    } cases[] = {
        {"product: mark against rate",
         QString("update accounts_dep.izdel set marka = 'КР-100', nom = 'КР-100', massa = 1 where "
                 "id = %1")
             .arg(bracket),
         QString("select marka || '/' || nom || '/' || massa from accounts_dep.izdel where id = %1")
             .arg(bracket),
         changeOfRow(productRows(), bracket,
                     [=](db::Command& c) {
                         // A nullopt leaves that field out of the composed change: here only the
                         // mark changes, and in the second workstation only the weight.
                         composeProductChange(c, bracket, QString("КР-100Н"), std::nullopt);
                     }),
         changeOfRow(productRows(), bracket,
                     [=](db::Command& c) { composeProductChange(c, bracket, std::nullopt, 0.25); }),
         "КР-100Н/Кронштейны оцинкованные/1", "КР-100/КР-100/0.25",
         "Изделие изменено или удалено на другом рабочем месте. Список перечитан."},
        {"worker: name against department",
         QString("update accounts_dep.person set fio = 'Быков Б.Б.', s_staffpos_hl = 'Цех 1' "
                 "where id = %1")
             .arg(worker),
         QString("select fio || '/' || s_staffpos_hl from accounts_dep.person where id = %1")
             .arg(worker),
         changeOfRow(workerRows(), worker,
                     [=](db::Command& c) {
                         composeWorkerChange(c, worker, QString("Быков Б.Б. (ст.)"), std::nullopt);
                     }),
         changeOfRow(workerRows(), worker,
                     [=](db::Command& c) {
                         composeWorkerChange(c, worker, std::nullopt, QString("Склад"));
                     }),
         "Быков Б.Б. (ст.)/Цех 1", "Быков Б.Б./Склад",
         "Работник изменён или удалён на другом рабочем месте. Список перечитан."},
        {"operation: kind and product against list price",
         QString("update accounts_dep.oper set vid = %1, i_id = %2, cena_new = 0 where id = %3")
             .arg(welding)
             .arg(bracket)
             .arg(operation),
         QString(
             "select vid || '/' || i_id || '/' || cena_new from accounts_dep.oper where id = %1")
             .arg(operation),
         changeOfRow(operationRows(), operation,
                     [=](db::Command& c) {
                         // Of the four optional fields, the first side sets the kind and the
                         // product and the second only the list price. The expected states show
                         // cena_new with four decimals, e.g. 12.5000.
                         composeOperationChange(c, operation,
                                                {painting, std::nullopt, profile, std::nullopt});
                     }),
         changeOfRow(operationRows(), operation,
                     [=](db::Command& c) {
                         composeOperationChange(
                             c, operation,
                             {std::nullopt, std::nullopt, std::nullopt, QString("12.5")});
                     }),
         QString("%1/%2/0.0000").arg(painting).arg(profile),
         QString("%1/%2/12.5000").arg(welding).arg(bracket),
         "Операция изменена или удалена на другом рабочем месте. Список перечитан."},
        {"a step delete against a step delete", newSteps, steps, stepDelete(stepped, firstStep),
         stepDelete(stepped, secondStep), "100/3", "0/1.02",
         "Последний норматив операции удалить нельзя: другие нормативы удалены на другом рабочем "
         "месте. Список перечитан."},
        {"a step price edit against a step delete", newSteps, steps,
         stepPrice(stepped, secondStep, 0.95), stepDelete(stepped, secondStep), "0/1.02 100/0.95",
         "0/1.02", stepChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Which workstation reaches the database first differs from round to round, so four rounds
        // give both orders a chance.
        for (int round = 0; round < 4; ++round) {
            database.exec(c.reset);
            // Reinserting the steps gives them new ids, so the ids are looked up each round. The
            // second id is taken as the first plus one, which counts on the two inserted rows
            // getting consecutive ids.
            firstStep = database
                            .scalar(QString("select min(id) from accounts_dep.norm where o_id = %1")
                                        .arg(stepped))
                            .toInt();
            secondStep = firstStep + 1;
            std::optional<QString> refusals[2];
            AllHaveRead allHaveRead(2);
            releasedTogether(2, [&](int index) {
                // Each workstation opens its own connection inside its run, so the two reads and
                // writes go through separate sessions.
                db::Connection own;
                own.open(database.connectionString());
                const Write write = (index == 0 ? c.first : c.second)(own);
                // Waiting here puts both reads before either write. Without it, one side could
                // read after the other's write and would not be refused.
                allHaveRead.arriveAndWait();
                refusals[index] = write();
            });
            // Exactly one side must be refused. If index 0 was refused, the second workstation's
            // state must be stored, and the other way round.
            ASSERT_NE(refusals[0].has_value(), refusals[1].has_value()) << "round " << round;
            const int refused = refusals[0] ? 0 : 1;
            EXPECT_EQ(*refusals[refused], c.refusal);
            EXPECT_EQ(database.scalar(c.state), refused == 0 ? c.secondKept : c.firstKept);
        }
    }
}

} // namespace
