#pragma once

#include "refdata/picks.h"
#include "refdata/reference_list.h"

// The list of kinds of operation; the operation editor picks its kind here.
class TForm8 : public ReferenceList
{
    Q_OBJECT

public:
    TForm8();

    // Shows the list for picking; the chosen kind goes to answer.
    void pick(PickAnswer<PickedKind> answer);

protected:
    void addRow() override;
    void changeRow(const SeenRow& seen) override;
    int deleteRow(int id) override;
    void answerPick() override;

private:
    PickAnswer<PickedKind> answer_;
};
