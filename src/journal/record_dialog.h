#pragma once

#include "journal/record_store.h"
#include "platform/db/dataset.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/host.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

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
    // The record being changed, as the journal showed it (change mode).
    journal::SeenRecord EditedRecord;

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
    QCheckBox* dayOffBox;      // "Выходной": the dialog's own date is a day off
    QLineEdit* rejectsEdit;    // "Брак"
    QLineEdit* basePriceEdit;  // "Цена база"
    QLineEdit* finalPriceEdit; // "Цена итог"
    QLineEdit* sumEdit;        // "Сумма"
    QPushButton* saveButton;   // "Запись"
    QPushButton* cancelButton; // "Отмена"
    // Next to each number field: the limit a typed key would have passed.
    QLabel* quantityHint;
    QLabel* hoursHint;
    QLabel* colourHint;
    QLabel* rejectsHint;

    void saveRecord();    // "Запись"
    void pickWorker();    // worker pick
    void pickOperation(); // operation pick
    // Set by the opener: the record's date and shift, whether the day is a day off,
    // and in change mode the price the record is stored with. The prices start afresh
    // from these.
    void prepare(const QDate& date, int shift, bool dayOff, std::optional<double> storedPrice);
    // The price by the rule for the dialog's own date, day-off state and shift,
    // from the operation's current lowest step price; then the displays.
    void repriceRecord();
    // Refreshes "Цена итог" and "Сумма".
    void refreshPrices();
    // Enables the colour field and its label for a paint operation, else clears and disables it.
    void updateColourField();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void chooseDate();
    // The field left empty that a record needs, first in the dialog's order; empty when none.
    QString missingField() const;
    // The typed numbers checked against their bounds; throws naming the field.
    journal::RecordValues typedValues() const;
    // A record priced 0 is saved only when the user says so.
    bool zeroPriceConfirmed() const;
    // A change that re-priced the record is saved only when the user agrees to the new price.
    bool repriceConfirmed() const;
    // The operation's lowest step price: the one picked in this opening, else read anew.
    std::optional<double> basePrice() const;
    void refreshJournal(db::Dataset& shiftQuery);
    void clearFields();

    // The lowest step price handed over by an operation pick in this opening.
    std::optional<double> pickedBasePrice_;
    // The price the changed record is stored with.
    std::optional<double> storedPrice_;
    // The shift the journal shows, which the record is saved in and priced for.
    int shift_ = 1;
};
