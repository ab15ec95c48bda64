#pragma once

#include "refdata/reference_list.h"

// The product list: products by mark with their rate; the operation editor
// picks its product here.
class TForm3 : public ReferenceList
{
    Q_OBJECT

public:
    TForm3();

protected:
    void addRow() override;
    void changeRow() override;
    void answerPick() override;
};
