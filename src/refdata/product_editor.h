#pragma once

#include "platform/db/command.h"
#include "refdata/reference_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>

// The product editor: adds a product or changes one; the nomenclature name
// follows from the mark.
class TForm7 : public ReferenceEditor
{
    Q_OBJECT

public:
    TForm7();

    // Change mode: the product as its list showed it.
    void showProduct(const SeenRow& seen, const QString& mark, const QString& rate);

    void saveRow() override;

    QLineEdit* markEdit; // "Марка"
    QLineEdit* rateEdit; // "Расценка"
    QLabel* rateHint;    // the rate's limit, shown when a key goes past it

private:
    QString shownMark_;
    QString shownRate_;
    db::Command update_;
};

// Sets the command to write only the fields given of the product with the id:
// the mark with the nomenclature name it gives, and the rate.
void composeProductChange(db::Command& update, int id, const std::optional<QString>& mark,
                          std::optional<double> rate);
