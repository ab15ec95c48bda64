#include "refdata/product_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/db/sql_text.h"
#include "refdata/nomenclature.h"
#include "refdata/number_rule.h"

namespace
{

// "Расценка": the reports multiply it by the net quantity; the list shows it
// rounded to five decimals.
NumberRule rateRule()
{
    return {QStringLiteral("Расценка"), 9, 5};
}

} // namespace

TForm7::TForm7() : ReferenceEditor(QStringLiteral("Данные об изделии"))
{
    markEdit = new QLineEdit;
    markEdit->setMaxLength(50);
    rateEdit = new QLineEdit;
    // A typed "." or "," is always entered as a comma.
    rateEdit->setValidator(new NumberValidator(rateRule(), QLatin1Char(','), rateEdit));
    addField(QStringLiteral("Марка"), markEdit);
    addField(QStringLiteral("Расценка"), rateEdit);
}

void TForm7::saveRow()
{
    const QString mark = markEdit->text().trimmed();
    const QString rateText = rateEdit->text().trimmed();
    if (refuseEmptyFields({mark, rateText}))
        return;
    const std::optional<double> rate = checkedNumber(rateText, rateRule());
    if (!rate)
        return;
    TDataModule6& dm = *forms().DataModule6;
    db::Dataset& products = dm.Izdel;
    const int id = products.fieldByName(QStringLiteral("id")).asInteger();
    QString check = QStringLiteral("select count(*) as cnt from accounts_dep.izdel where "
                                   "upper(marka)=") +
                    db::quoteText(mark.toUpper());
    if (!adding())
        check += QStringLiteral("and id<>") + QString::number(id);
    if (dm.CheckCount(check, QStringLiteral("Такая марка изделия уже заведена!")))
        return;
    const QString nom = nomenclatureName(mark);
    if (adding()) {
        appendListRow(products, [&] {
            products.fieldByName(QStringLiteral("marka")).setValue(mark);
            products.fieldByName(QStringLiteral("nom")).setValue(nom);
            products.fieldByName(QStringLiteral("massa")).setValue(*rate);
        });
    } else if (!updateListRow(products, QStringLiteral("accounts_dep.izdel"), id,
                              {{QStringLiteral("marka"), mark},
                               {QStringLiteral("nom"), nom},
                               {QStringLiteral("massa"), *rate}})) {
        reject();
        return;
    }
    accept();
}
