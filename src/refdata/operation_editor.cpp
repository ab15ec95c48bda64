/*
 * Edits one operation: a product and a kind picked from their lists, a product kind from the combo
 * box, and a hidden price. Saving refuses empty picks and a price the rule does not take, then
 * checks that no other operation has the same kind, product kind and product. A new operation is
 * inserted with its first step in one transaction; a change writes only the fields that differ
 * from what showOperation received. Both paths end by reloading the Oper dataset.
 */
#include "refdata/operation_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/db/transaction.h"
#include "platform/ui/form_fields.h"
#include "platform/ui/guard.h"
#include "platform/ui/limit_hint.h"
#include "refdata/kind_list.h"
#include "refdata/number_rule.h"
#include "refdata/product_list.h"

#include <QLocale>

namespace
{

const QString duplicateMessage = QStringLiteral("Операция с такими параметрами уже заведена!");

// The price-list price, a decimal of 19 digits with 4 decimals.
NumberRule priceRule()
{
    // 15 digits before the mark and 4 after make the column's 19 digits.
    return {QStringLiteral("Цена"), 15, 4};
}

} // namespace

TForm10::TForm10() : ReferenceEditor(QStringLiteral("Цена операции"))
{
    productEdit = ui::readOnlyField();
    pickProductButton = ui::pickButton();
    kindEdit = ui::readOnlyField();
    pickKindButton = ui::pickButton();
    productKindBox = new QComboBox;
    productKindBox->addItems({QStringLiteral("Готовая продукция"), QStringLiteral("Заготовки")});
    minPriceLabel = new QLabel(QStringLiteral("min Цена"));
    priceEdit = new QLineEdit;
    // The price field and its hint are built and held to the rule even though the constructor
    // hides them, so showOperation can fill the text and saveRow can still read it.
    priceHint = ui::limitHintLabel(largestNumber(priceRule()));
    holdToRule(priceEdit, priceRule(), QLocale().decimalPoint().at(0), priceHint);
    setFirstFocus(pickProductButton);
    addField(QStringLiteral("Марка изделия"), ui::withPickButton(productEdit, pickProductButton));
    addField(QStringLiteral("Операция"), ui::withPickButton(kindEdit, pickKindButton));
    addField(QStringLiteral("Вид"), productKindBox);
    addField(minPriceLabel, ui::withLimitHint(priceEdit, priceHint));
    minPriceLabel->hide();
    priceEdit->hide();
    priceHint->hide();

    ui::connectGuarded(pickProductButton, &QPushButton::clicked, this, [this] { pickProduct(); });
    ui::connectGuarded(pickKindButton, &QPushButton::clicked, this, [this] { pickKind(); });
}

void TForm10::pickProduct()
{
    // The answer fills both the visible mark and the id that the save writes.
    forms().Form3->pick([this](const PickedProduct& product) {
        productEdit->setText(product.mark);
        ProductId = product.id;
    });
}

void TForm10::pickKind()
{
    forms().Form8->pick([this](const PickedKind& kind) {
        kindEdit->setText(kind.name);
        KindId = kind.id;
    });
}

std::optional<QString> TForm10::priceText() const
{
    const QString text = priceEdit->text().trimmed();
    // An empty price text is written as 0.
    if (text.isEmpty())
        return QStringLiteral("0");
    // Only digits and one decimal mark reach the statement.
    if (!checkedNumber(text, priceRule()))
        return std::nullopt;
    return forms().DataModule6->ToDbDecimal(text);
}

void TForm10::showOperation(const SeenRow& seen, const Shown& shown)
{
    Seen = seen;
    shown_ = shown;
    productEdit->setText(shown.mark);
    kindEdit->setText(shown.kind);
    productKindBox->setCurrentIndex(shown.productKind);
    priceEdit->setText(shown.price);
    ProductId = shown.productId;
    KindId = shown.kindId;
}

void TForm10::saveRow()
{
    // Both picked texts must be filled. The price is read before any query, so a refused price
    // stops the save before the database is touched.
    if (refuseEmptyFields({productEdit->text(), kindEdit->text()}))
        return;
    const std::optional<QString> price = priceText();
    if (!price)
        return;
    TDataModule6& dm = *forms().DataModule6;
    // The three keys are numbers turned into text for the duplicate query and the insert. The
    // combo index is the stored product kind code.
    const QString kind = QString::number(KindId);
    const QString naimen = QString::number(productKindBox->currentIndex());
    const QString product = QString::number(ProductId);
    if (adding()) {
        if (dm.CheckCount(
                QStringLiteral("select count(ID) as cnt from accounts_dep.OPER where vid=") + kind +
                    " and naimen=" + naimen + " and i_id=" + product,
                duplicateMessage))
            return;
        AddedOperation = insertOperation(kind, naimen, product, *price);
    } else {
        if (dm.CheckCount(
                QStringLiteral("select count(*) as cnt from accounts_dep.OPER where vid=") + kind +
                    " and naimen=" + naimen + " and i_id=" + product + " and id<>" +
                    QString::number(Seen.id),
                duplicateMessage))
            return;
        if (!writeChangedFields(*price))
            return;
    }
    // Both paths reload Oper here so the list shows the saved row. A duplicate or a failed write
    // returns earlier, so the editor is not accepted.
    dm.Oper.close();
    dm.Oper.open();
    accept();
}

bool TForm10::writeChangedFields(const QString& price)
{
    // changed yields the new value only when it differs from the shown one: KindId 8 against a
    // shown 7 gives 8, and 7 against 7 gives nothing.
    const auto changed = [](auto value, auto shown) {
        return value != shown ? std::optional(value) : std::nullopt;
    };
    const OperationChange change{
        changed(KindId, shown_.kindId), changed(productKindBox->currentIndex(), shown_.productKind),
        changed(ProductId, shown_.productId),
        priceEdit->text().trimmed() != shown_.price ? std::optional(price) : std::nullopt};
    // When nothing changed, nothing is written and the save goes on as a success.
    if (!change.kindId && !change.productKind && !change.productId && !change.price)
        return true;
    TDataModule6& dm = *forms().DataModule6;
    composeOperationChange(dm.Oper_ed, Seen.id, change);
    // operationRows gives writeChange the table and the message to use when the row changed
    // elsewhere. Its false answer stops the save.
    return writeChange(dm.Oper_ed, operationRows(), dm.Oper);
}

void composeOperationChange(db::Command& update, int id, const OperationChange& change)
{
    // Only the fields present join the set list: a change of kind to 5 and price to 12.5 on id 3
    // gives "update accounts_dep.oper set vid=5, cena_new=12.5 where id=3".
    QStringList fields;
    if (change.kindId)
        fields << QStringLiteral("vid=") + QString::number(*change.kindId);
    if (change.productKind)
        fields << QStringLiteral("naimen=") + QString::number(*change.productKind);
    if (change.productId)
        fields << QStringLiteral("i_id=") + QString::number(*change.productId);
    if (change.price)
        fields << QStringLiteral("cena_new=") + *change.price;
    update.setSql({QStringLiteral("update accounts_dep.oper set ") + fields.join(", ") +
                   QStringLiteral(" where id=") + QString::number(id)});
}

// The list shows only operations with steps, so a new operation gets its first
// step (threshold 0, the price-list price, no bonus) in the same transaction.
int TForm10::insertOperation(const QString& kind, const QString& naimen, const QString& product,
                             const QString& price)
{
    TDataModule6& dm = *forms().DataModule6;
    db::Transaction transaction(dm.ADO_DB);
    dm.Oper_ins.setSql({QStringLiteral("insert into accounts_dep.oper(vid, naimen, i_id, "
                                       "cena_new)values (") +
                        kind + ", " + naimen + ", " + product + ", " + price + ")"});
    dm.Oper_ins.execute();
    // currval gives the id the insert just took from the column's sequence in this session; the
    // step insert needs it.
    QSqlQuery added = dm.ADO_DB.run(
        QStringLiteral("select currval(pg_get_serial_sequence('accounts_dep.oper', 'id'))"));
    added.next();
    const int id = added.value(0).toInt();
    dm.ADO_DB.execute(QStringLiteral("insert into accounts_dep.norm (o_id, norma, price, prize) "
                                     "values (") +
                      QString::number(id) + ", 0, " + price + ", 0)");
    // The commit comes only after both inserts, and the new id is answered after it.
    transaction.commit();
    return id;
}
