#pragma once

#include "refdata/reference_list.h"

// The list of kinds of operation; the operation editor picks its kind here.
class TForm8 : public ReferenceList
{
    Q_OBJECT

public:
    TForm8();

protected:
    void addRow() override;
    void changeRow() override;
    void answerPick() override;
};
