#pragma once

#include <QString>

// Where the rows of one reference book live, and what the user is told when
// one changed at another workstation since the user saw it.
struct BookRows {
    // The table whose xmin versions the book's rows. The workers' view has
    // none of its own: its rows are the directory's.
    QString versionTable;
    QString changedMessage;
};

inline BookRows workerRows()
{
    return {
        QStringLiteral("cmn_contractor.person"),
        QStringLiteral("Работник изменён или удалён на другом рабочем месте. Список перечитан.")};
}

inline BookRows productRows()
{
    return {
        QStringLiteral("accounts_dep.izdel"),
        QStringLiteral("Изделие изменено или удалено на другом рабочем месте. Список перечитан.")};
}

inline BookRows kindRows()
{
    return {QStringLiteral("accounts_dep.vid_oper"),
            QStringLiteral(
                "Вид операции изменён или удалён на другом рабочем месте. Список перечитан.")};
}

inline BookRows operationRows()
{
    return {
        QStringLiteral("accounts_dep.oper"),
        QStringLiteral("Операция изменена или удалена на другом рабочем месте. Список перечитан.")};
}
