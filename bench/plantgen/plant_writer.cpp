/*
 * Renders a Plant as COPY blocks in a fixed order: look-up tables, the person directory, then
 * kinds, products, operations and price steps. The production records follow as one COPY block
 * that stays open between beginRecords and endRecords, with writeRecord adding a row per record.
 * After it come the time sheet, the identity restarts and ANALYZE. Keys are written explicitly, so
 * writeFinish must run last to move each identity past the keys used.
 */
#include "plant_writer.h"

#include "catalogue.h"

namespace plant_writer
{

namespace
{

// The roles of the plant's access system, offered by the worker editor.
struct Role {
    const char* name;
    const char* caption;
    // Written as text into the boolean column; COPY reads "true" and "false".
    const char* active;
};
// Roles get keys 1 to 5 in array order.
const Role roles[] = {{"viewer", "Просмотр", "true"},
                      {"foreman", "Мастер", "true"},
                      {"storekeeper", "Кладовщик", "true"},
                      {"admin", "Полный доступ", "true"},
                      {"guest", "Гость", "false"}};

// The start date of every staff position and role.
const char* const validFrom = "2015-01-01";

void writeLookUps(CopyStream& out)
{
    out.beginCopy("cmn_department.department (id, id_branch, id_parent, s_code, s_caption)");
    const auto& departments = catalogue::departments();
    for (int i = 0; i < departments.size(); ++i) {
        // Every department has id i+1 and branch 1. The first has a null parent, and all others
        // hang under department 1.
        out.field(i + 1).field(1);
        if (i == 0)
            out.null();
        else
            out.field(1);
        out.field(departments[i].code).field(departments[i].caption).endRow();
    }
    out.endCopy();

    out.beginCopy("hrms_staffpos.staffpos (id, id_department, s_code, s_caption, d_begin)");
    const auto& trades = catalogue::trades();
    for (int i = 0; i < trades.size(); ++i)
        out.field(i + 1)
            .field(trades[i].department + 1)
            .field(QString::number(101 + i))
            .field(trades[i].staffpos)
            .field(validFrom)
            .endRow();
    out.endCopy();

    out.beginCopy("adm_role.roles (id, s_name, s_caption, d_begin, b_active)");
    long long id = 0;
    for (const Role& role : roles)
        out.field(++id)
            .field(role.name)
            .field(role.caption)
            .field(validFrom)
            .field(role.active)
            .endRow();
    out.endCopy();
}

// The worker's number is both the directory key and its code, so every way
// the queries join records to the directory finds the same person.
void writeDirectory(CopyStream& out, const Plant& plant)
{
    out.beginCopy("cmn_contractor.person (id, s_code, s_caption, s_staffpos_hl)");
    for (const Worker& worker : plant.workers)
        out.field(worker.id)
            .field(QString::number(worker.id))
            .field(worker.fio)
            .field(catalogue::trades()[worker.trade].staffpos)
            .endRow();
    out.endCopy();
}

void writeProducts(CopyStream& out, const Plant& plant)
{
    out.beginCopy("accounts_dep.vid_oper (id, vid)");
    const auto& kinds = catalogue::kinds();
    for (int i = 0; i < kinds.size(); ++i)
        out.field(i + 1).field(kinds[i].vid).endRow();
    out.endCopy();

    out.beginCopy("accounts_dep.izdel (id, marka, nom, massa)");
    for (const Product& product : plant.products)
        out.field(product.id)
            .field(product.marka)
            .field(product.nom)
            .field(product.massa, 4)
            .endRow();
    out.endCopy();

    out.beginCopy("accounts_dep.oper (id, vid, naimen, i_id, cena_new)");
    for (const Operation& operation : plant.operations)
        out.field(operation.id)
            .field(operation.kind + 1)
            .field(operation.naimen)
            .field(operation.product)
            .field(operation.steps.first().price, 2)
            .endRow();
    out.endCopy();

    out.beginCopy("accounts_dep.norm (id, o_id, norma, price, prize)");
    // Step keys run on across all operations, so the last key equals stepCount, which writeFinish
    // uses to restart the sequence.
    long long id = 0;
    for (const Operation& operation : plant.operations)
        for (const PriceStep& step : operation.steps)
            out.field(++id)
                .field(operation.id)
                .field(step.norma)
                .field(step.price, 2)
                .field(step.prize)
                .endRow();
    out.endCopy();
}

long long stepCount(const Plant& plant)
{
    long long count = 0;
    for (const Operation& operation : plant.operations)
        count += operation.steps.size();
    return count;
}

void restartKeys(CopyStream& out, const QString& table, long long lastKey)
{
    out.statement(QStringLiteral("ALTER TABLE %1 ALTER COLUMN id RESTART WITH %2")
                      .arg(table)
                      .arg(lastKey + 1));
}

} // namespace

void writeReferenceBooks(CopyStream& out, const Plant& plant)
{
    writeLookUps(out);
    writeDirectory(out, plant);
    writeProducts(out, plant);
}

void beginRecords(CopyStream& out)
{
    // The column order must match the field order in writeRecord exactly.
    out.beginCopy("accounts_dep.smena (w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, "
                  "time, vvod, ok)");
}

void writeRecord(CopyStream& out, const ProductionRecord& record)
{
    out.field(record.worker)
        .field(record.operation->product)
        .field(record.operation->id)
        .field(record.cena, 4)
        .field(record.kolVo)
        .field(record.brak)
        .field(record.data)
        .field(record.smena)
        .field(record.color)
        .field(record.time)
        .field(record.vvod)
        .field(record.ok)
        .endRow();
}

void endRecords(CopyStream& out)
{
    out.endCopy();
}

void writeTimeSheet(CopyStream& out, const TimeSheet& sheet)
{
    QString columns = QStringLiteral("accounts_dep.h_tabel (w_id, smena, month, year");
    // Adds 31 day columns, d1 to d31. The loop over days below must give one value per column, or
    // COPY rejects the row.
    for (int day = 1; day <= 31; ++day)
        columns += QStringLiteral(", d%1").arg(day);
    out.beginCopy(columns + QLatin1Char(')'));
    for (const auto& [key, days] : sheet.rows()) {
        out.field(key.worker).field(key.smena).field(key.month).field(key.year);
        for (const int hours : days)
            out.field(hours);
        out.endRow();
    }
    out.endCopy();
}

void writeFinish(CopyStream& out, const Plant& plant)
{
    // Each key ran from 1 up to the count written, so the identity restarts one past it. For
    // example, 300 workers give RESTART WITH 301.
    restartKeys(out, "cmn_contractor.person", plant.workers.size());
    restartKeys(out, "accounts_dep.vid_oper", catalogue::kindCount());
    restartKeys(out, "accounts_dep.izdel", plant.products.size());
    restartKeys(out, "accounts_dep.oper", plant.operations.size());
    restartKeys(out, "accounts_dep.norm", stepCount(plant));
    // Refreshes planner statistics after the bulk load, so queries run right after it get
    // realistic plans.
    out.statement("ANALYZE cmn_department.department, hrms_staffpos.staffpos, adm_role.roles, "
                  "cmn_contractor.person, accounts_dep.vid_oper, accounts_dep.izdel, "
                  "accounts_dep.oper, accounts_dep.norm, accounts_dep.smena, accounts_dep.h_tabel");
}

} // namespace plant_writer
