#pragma once

#include "refdata/reference_editor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>

// The operation editor: one kind of operation on one product for one product
// kind, with its price-list price.
class TForm10 : public ReferenceEditor
{
    Q_OBJECT

public:
    TForm10();

    void saveRow() override;
    void pickProduct(); // choose the product
    void pickKind();    // choose the kind of operation

    int ProductId = 0;
    int KindId = 0;
    // The operation the last save added, if it added one.
    std::optional<int> AddedOperation;

    QLineEdit* productEdit;         // "Марка изделия"
    QPushButton* pickProductButton; // product "..."
    QLineEdit* kindEdit;            // "Операция"
    QPushButton* pickKindButton;    // kind "..."
    QComboBox* productKindBox;      // "Вид": the index is the product kind code
    QLabel* minPriceLabel;          // "min Цена", never shown
    QLineEdit* priceEdit;           // the price text, never shown

private:
    // The price text as SQL takes it, no price being 0; a text that is no price
    // is refused.
    std::optional<QString> priceText() const;
    // The new operation and its first piece-rate step, together or not at all;
    // answers the operation's id.
    int insertOperation(const QString& kind, const QString& naimen, const QString& product,
                        const QString& price);
};
