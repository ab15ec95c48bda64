#pragma once

#include "platform/db/dataset.h"
#include "refdata/picks.h"
#include "refdata/reference_list.h"

#include <QCheckBox>

// The operation list: every operation that has piece-rate steps, with its
// lowest step price. The production record dialog picks its operation here;
// with "Цены" checked a double click opens the operation's steps.
class TForm4 : public ReferenceList
{
    Q_OBJECT

public:
    TForm4();

    // Shows the list for picking, starting on the operation startId when
    // given; the chosen operation, priced under terms, goes to answer.
    void pick(const RecordPriceTerms& terms, PickAnswer<PickedOperation> answer,
              std::optional<int> startId = std::nullopt);

    void gridDoubleClicked() override;
    // The price list of every operation into a new spreadsheet.
    void exportPriceList();

    QPushButton* excelButton; // "Excel"
    QCheckBox* pricesBox;     // "Цены"
    db::Dataset XLS_Rep;      // the price list

protected:
    void addRow() override;
    void changeRow(const SeenRow& seen) override;
    int deleteRow(int id) override;
    void answerPick() override;
    // "Выбрать" no longer default, the search field hidden; the query stays
    // open, positioned on the pick, for the record dialog's base price.
    void finishPicking() override;

private:
    RecordPriceTerms terms_;
    PickAnswer<PickedOperation> answer_;
};
