#pragma once

#include "refdata/reference_editor.h"

#include <QLineEdit>

// The product editor: adds a product or changes one; the nomenclature name
// follows from the mark.
class TForm7 : public ReferenceEditor
{
    Q_OBJECT

public:
    TForm7();

    void saveRow() override;

    QLineEdit* markEdit; // "Марка"
    QLineEdit* rateEdit; // "Расценка"
};
