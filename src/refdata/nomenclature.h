#pragma once

#include <QString>

// The nomenclature name under which the reports group a product, derived from
// its mark by the plant's table of mark prefixes.
QString nomenclatureName(const QString& mark);
