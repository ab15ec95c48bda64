#pragma once

#include "refdata/reference_editor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The operation editor: one kind of operation on one product for one product
// kind, with its price-list price.
class TForm10 : public ReferenceEditor
{
    Q_OBJECT

public:
    TForm10();

    void Button1Click() override;
    void Button3Click(); // choose the product
    void Button4Click(); // choose the kind of operation

    int ProductId = 0;
    int KindId = 0;

    QLineEdit* Edit1;     // "Марка изделия"
    QPushButton* Button3; // product "..."
    QLineEdit* Edit2;     // "Операция"
    QPushButton* Button4; // kind "..."
    QComboBox* ComboBox1; // "Вид": the index is the product kind code
    QLabel* Label4;       // "min Цена", never shown
    QLineEdit* Edit3;     // the price text, never shown

private:
    // The price text as SQL takes it; no price is 0.
    QString priceText() const;
    // The new operation and its first piece-rate step, together or not at all.
    void insertOperation(const QString& kind, const QString& naimen, const QString& product);
};
