#pragma once

#include "platform/db/dataset.h"
#include "refdata/steps_grid.h"

#include <QDialog>
#include <QPushButton>

// The piece-rate steps editor: the steps of one operation (threshold, price,
// bonus) in an editable grid sorted by threshold.
class TForm22 : public QDialog
{
    Q_OBJECT

public:
    TForm22();

    // Shows the steps of one operation modally.
    void showForOperation(int operationId);
    // Shows the one step of a new operation with its price as the current cell.
    void showNewOperation(int operationId);

    // "Сохранить": stores a pending change, re-reads the operation list back
    // to the same row and closes.
    void saveAndClose();
    // "Удалить": deletes the current step unless it is the operation's only one.
    void deleteStep();

    db::Dataset norm;

    StepsGrid* stepsGrid;
    QPushButton* saveButton;   // "Сохранить"
    QPushButton* deleteButton; // "Удалить"

    // Escape and the title bar's close button do what "Сохранить" does, as it
    // is also the cancel button: nothing typed is half kept, and the operation
    // list shows the steps as stored.
    void reject() override;

private:
    static constexpr int priceColumn = 1;

    // Reads the operation's steps.
    void openSteps(int operationId);
    bool leaveCell(bool toAnotherRow);
    void appendStep();
    // Stores the current row when it was changed (a new row as a step of the
    // operation); a new row nobody typed into is dropped.
    void storePending();
    // Stores a pending change and reads the steps again, staying on the row.
    void reread();

    int operationId_ = 0;
    bool changed_ = false;
};
