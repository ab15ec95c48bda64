#pragma once

#include "refdata/counted_noun.h"

// The rows that point to reference rows, as a refused delete counts them.
inline NounForms recordNoun()
{
    return {QStringLiteral("запись"), QStringLiteral("записи"), QStringLiteral("записей")};
}

inline NounForms operationNoun()
{
    return {QStringLiteral("операция"), QStringLiteral("операции"), QStringLiteral("операций")};
}
