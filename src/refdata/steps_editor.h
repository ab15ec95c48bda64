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
    // Opens the steps table; the connection is open by then.
    TForm22();

    // Shows the steps of one operation modally.
    void showForOperation(int operationId);

    // "Сохранить": stores a pending change, re-reads the operation list back
    // to the same row and closes.
    void saveAndClose();
    // "Удалить": deletes the current step unless it is the operation's only one.
    void deleteStep();

    db::Dataset norm;

    StepsGrid* stepsGrid;
    QPushButton* saveButton;   // "Сохранить"
    QPushButton* deleteButton; // "Удалить"

protected:
    // Escape saves, as "Сохранить" is also the cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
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
