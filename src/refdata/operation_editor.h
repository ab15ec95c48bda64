#pragma once

#include "platform/db/command.h"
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

    // Change mode: the operation as its list showed it.
    struct Shown {
        QString mark;
        QString kind;
        int productKind = 0; // the index of "Вид"
        QString price;
        int productId = 0;
        int kindId = 0;
    };
    void showOperation(const SeenRow& seen, const Shown& shown);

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
    QLabel* priceHint;              // the price's limit, never shown

private:
    // Writes the fields changed since the operation was shown.
    bool writeChangedFields(const QString& price);
    // The price text as SQL takes it, no price being 0; a text that is no price
    // is refused.
    std::optional<QString> priceText() const;
    // The new operation and its first piece-rate step, together or not at all;
    // answers the operation's id.
    int insertOperation(const QString& kind, const QString& naimen, const QString& product,
                        const QString& price);

    Shown shown_;
};

// The fields of an operation a change writes; those left empty are kept.
struct OperationChange {
    std::optional<int> kindId;
    std::optional<int> productKind;
    std::optional<int> productId;
    std::optional<QString> price; // as SQL takes it
};

// Sets the command to write only the fields the change holds of the operation with the id.
void composeOperationChange(db::Command& update, int id, const OperationChange& change);
