#pragma once

#include "refdata/picks.h"
#include "refdata/reference_list.h"

// The product list: products by mark with their rate; the operation editor
// picks its product here.
class TForm3 : public ReferenceList
{
    Q_OBJECT

public:
    TForm3();

    // Shows the list for picking; the chosen product goes to answer.
    void pick(PickAnswer<PickedProduct> answer);

protected:
    void addRow() override;
    void changeRow(const SeenRow& seen) override;
    int deleteRow(int id) override;
    void answerPick() override;

private:
    PickAnswer<PickedProduct> answer_;
};
