#include "migration/import_steps.h"

namespace migration
{

namespace
{

QVector<ColumnCopy> timeSheetColumns()
{
    QVector<ColumnCopy> columns;
    for (const char* name : {"id", "w_id", "month", "year", "smena"})
        columns.append({QString::fromLatin1(name), CopyAs::Number});
    for (int day = 1; day <= 31; ++day)
        columns.append({QStringLiteral("d%1").arg(day), CopyAs::Number});
    return columns;
}

} // namespace

const QVector<ImportStep>& importSteps()
{
    using C = CopyAs;
    static const QVector<ImportStep> steps{
        {"H_TABEL", false, "accounts_dep.h_tabel", true, timeSheetColumns()},
        {"IZDEL",
         false,
         "accounts_dep.izdel",
         true,
         {{"id", C::Number}, {"massa", C::Real}, {"marka", C::Text}, {"nom", C::Text}}},
        {"NOMENKL", false, "accounts_dep.nomenkl", false, {{"marka", C::Text}, {"nom", C::Text}}},
        {"OPER",
         false,
         "accounts_dep.oper",
         true,
         {{"id", C::Number},
          {"vid", C::Number},
          {"naimen", C::Number},
          {"i_id", C::Number},
          {"cena", C::Real}}},
        {"VID_OPER", false, "accounts_dep.vid_oper", true, {{"id", C::Number}, {"vid", C::Text}}},
        {"WORKERS",
         false,
         "accounts_dep.workers",
         true,
         {{"id", C::Number}, {"fio", C::Text}, {"addr", C::Text}},
         "cmn_contractor.person_id_seq"},
        {"smena",
         true,
         "accounts_dep.smena",
         true,
         {{"id", C::Number},
          {"w_id", C::Number},
          {"i_id", C::Number},
          {"o_id", C::Number},
          {"kol_vo", C::Number},
          {"brak", C::Number},
          {"smena", C::Number},
          {"color", C::Number},
          {"cena", C::Real},
          {"ok", C::Text},
          {"data", C::Text},
          {"time", C::Text},
          {"vvod", C::Text}}},
    };
    return steps;
}

} // namespace migration
