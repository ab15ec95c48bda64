#pragma once

#include "refdata/reference_editor.h"

#include <QLineEdit>

// The editor of one kind of operation.
class TForm9 : public ReferenceEditor
{
    Q_OBJECT

public:
    TForm9();

    void saveRow() override;

    QLineEdit* kindEdit; // "Операция"
};
