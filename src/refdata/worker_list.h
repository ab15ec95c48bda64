#pragma once

#include "refdata/reference_list.h"

// The worker list: the workers the program keeps, with search, add, change
// and delete; the production record dialog picks its worker here.
class TForm5 : public ReferenceList
{
    Q_OBJECT

public:
    TForm5();

protected:
    void addRow() override;
    void changeRow() override;
    void deleteRow() override;
    void answerPick() override;
    void finishPicking() override;
};
