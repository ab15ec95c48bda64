#pragma once

#include <QString>

// How an operation is named to the user, wherever it is shown or picked.

// A paint operation is one whose text, upper-cased, contains "КРАСКА".
bool isPaintOperation(const QString& operationText);

// The operation text: mark; kind; product kind.
QString operationText(const QString& marka, const QString& vid, int naimen);
