#pragma once

#include "journal/record_store.h"
#include "platform/db/dataset.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/host.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The production record dialog: one record of the journal entered or changed.
class TForm11 : public QDialog, public ui::Activatable
{
    Q_OBJECT

public:
    explicit TForm11(QWidget* parent = nullptr);

    // The "..." button next to the worker receives the focus.
    void FormActivate() override;

    // 1 = add mode, 2 (or anything else) = edit mode.
    int Tag = 1;
    int w_id = 0;
    int o_id = 0;
    int i_id = 0;
    // The final unit price of one piece, unrounded.
    double RecordPrice = 0;

    QGroupBox* fieldsBox;
    QLineEdit* workerEdit;            // "ФИО"
    QPushButton* pickWorkerButton;    // worker "..."
    QLineEdit* operationEdit;         // "Операция"
    QPushButton* pickOperationButton; // operation "..."
    QLineEdit* quantityEdit;          // "Кол-во"
    QLineEdit* hoursEdit;             // "Время"
    QLabel* colourLabel;              // "Цвет"
    QLineEdit* colourEdit;            // "Цвет"
    ui::DatePicker* datePicker;
    QLineEdit* rejectsEdit;    // "Брак"
    QLineEdit* basePriceEdit;  // "Цена база"
    QLineEdit* finalPriceEdit; // "Цена итог"
    QLineEdit* sumEdit;        // "Сумма"
    QPushButton* saveButton;   // "Запись"
    QPushButton* cancelButton; // "Отмена"

    void saveRecord();    // "Запись"
    void pickWorker();    // worker pick
    void pickOperation(); // operation pick
    // Refreshes "Цена итог", "Цена база" and "Сумма".
    void refreshPrices();
    // Enables the colour field and its label for a paint operation, else clears and disables it.
    void updateColourField();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    bool fieldsComplete() const;
    // The typed numbers checked against their bounds; throws naming the field.
    journal::RecordValues typedValues() const;
    // A record priced 0 is saved only when the user says so.
    bool zeroPriceConfirmed() const;
    void refreshJournal(db::Dataset& shiftQuery);
    void clearFields();
};
