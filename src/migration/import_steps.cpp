/*
 * Builds the fixed list of steps once, on the first call. Each column list is made by short
 * helpers that tag a run of names with one CopyAs, and lists are joined with + in the order the
 * columns are copied.
 */
#include "migration/import_steps.h"

#include <initializer_list>

namespace migration
{

namespace
{

constexpr CopyAs Number = CopyAs::Number;
constexpr CopyAs Real = CopyAs::Real;
constexpr CopyAs Text = CopyAs::Text;
constexpr ReadThrough Legacy = ReadThrough::LegacySource;

// Keeps the order of the names, so the step's columns follow the order they are written here.
QVector<ColumnCopy> copied(CopyAs as, std::initializer_list<const char*> names)
{
    QVector<ColumnCopy> columns;
    for (const char* name : names)
        columns.append({QString::fromLatin1(name), as});
    return columns;
}

// The time sheet's five leading columns, then d1 to d31, all whole numbers: 36 columns in all.
QVector<ColumnCopy> timeSheetColumns()
{
    QVector<ColumnCopy> columns = copied(Number, {"id", "w_id", "month", "year", "smena"});
    for (int day = 1; day <= 31; ++day)
        columns.append({QStringLiteral("d%1").arg(day), Number});
    return columns;
}

} // namespace

const QVector<ImportStep>& importSteps()
{
    // A function-local static, built on the first call and returned to every later call. Only
    // NOMENKL gets new keys, only smena reads through the program's shared connection, and only
    // WORKERS names a shared key generator.
    static const QVector<ImportStep> steps{
        {"H_TABEL", Legacy, "accounts_dep.h_tabel", Keys::Kept, timeSheetColumns()},
        {"IZDEL", Legacy, "accounts_dep.izdel", Keys::Kept,
         copied(Number, {"id"}) + copied(Real, {"massa"}) + copied(Text, {"marka", "nom"})},
        {"NOMENKL", Legacy, "accounts_dep.nomenkl", Keys::New, copied(Text, {"marka", "nom"})},
        {"OPER", Legacy, "accounts_dep.oper", Keys::Kept,
         copied(Number, {"id", "vid", "naimen", "i_id"}) + copied(Real, {"cena"})},
        {"VID_OPER", Legacy, "accounts_dep.vid_oper", Keys::Kept,
         copied(Number, {"id"}) + copied(Text, {"vid"})},
        {"WORKERS", Legacy, "accounts_dep.workers", Keys::Kept,
         copied(Number, {"id"}) + copied(Text, {"fio", "addr"}), "cmn_contractor.person_id_seq"},
        {"smena", ReadThrough::SharedConnection, "accounts_dep.smena", Keys::Kept,
         copied(Number, {"id", "w_id", "i_id", "o_id", "kol_vo", "brak", "smena", "color"}) +
             copied(Real, {"cena"}) + copied(Text, {"ok", "data", "time", "vvod"})},
    };
    return steps;
}

} // namespace migration
