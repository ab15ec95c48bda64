#pragma once

#include "refdata/picks.h"
#include "refdata/reference_list.h"

// The worker list: the workers the program keeps, with search, add, change
// and delete; the production record dialog picks its worker here.
class TForm5 : public ReferenceList
{
    Q_OBJECT

public:
    TForm5();

    // Shows the list for picking; the chosen worker goes to answer.
    void pick(PickAnswer<PickedWorker> answer);

protected:
    void addRow() override;
    void changeRow(const SeenRow& seen) override;
    int deleteRow(int id) override;
    // Back to the row number the delete or change started from.
    void rereadAfterWrite(int recNo) override;
    void answerPick() override;
    void finishPicking() override;

private:
    PickAnswer<PickedWorker> answer_;
};
