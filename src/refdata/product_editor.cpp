/*
 * Implements the product editor and the update builder it uses. The constructor lays out a mark
 * field of at most 50 characters and a rate field held to rateRule, with a limit hint. In change
 * mode, showProduct records the values as shown. saveRow refuses empty fields, a bad rate, and a
 * mark that already exists in any letter case. It then either appends a new izdel row, or writes
 * only the changed fields through composeProductChange and writeChange. After a change it re-reads
 * Izdel before closing.
 */
#include "refdata/product_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/db/sql_text.h"
#include "platform/ui/limit_hint.h"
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

TForm7::TForm7()
    : ReferenceEditor(QStringLiteral("Данные об изделии")), update_(forms().DataModule6->ADO_DB)
{
    markEdit = new QLineEdit;
    markEdit->setMaxLength(50);
    rateEdit = new QLineEdit;
    // The hint shows the largest number rateRule allows.
    rateHint = ui::limitHintLabel(largestNumber(rateRule()));
    // A typed "." or "," is always entered as a comma.
    holdToRule(rateEdit, rateRule(), QLatin1Char(','), rateHint);
    addField(QStringLiteral("Марка"), markEdit);
    addField(QStringLiteral("Расценка"), ui::withLimitHint(rateEdit, rateHint));
}

void TForm7::showProduct(const SeenRow& seen, const QString& mark, const QString& rate)
{
    Seen = seen;
    shownMark_ = mark;
    shownRate_ = rate;
    markEdit->setText(mark);
    rateEdit->setText(rate);
}

void TForm7::saveRow()
{
    const QString mark = markEdit->text().trimmed();
    const QString rateText = rateEdit->text().trimmed();
    // Nothing reaches the database while either field is blank. checkedNumber then turns down a
    // rate that rateRule does not allow, and an empty result stops the save.
    if (refuseEmptyFields({mark, rateText}))
        return;
    const std::optional<double> rate = checkedNumber(rateText, rateRule());
    if (!rate)
        return;
    TDataModule6& dm = *forms().DataModule6;
    db::Dataset& products = dm.Izdel;
    // Marks are compared in upper case, so "ab-1" and "AB-1" clash. In change mode the row itself
    // is left out by its id.
    QString check = QStringLiteral("select count(*) as cnt from accounts_dep.izdel where "
                                   "upper(marka)=") +
                    db::quoteText(mark.toUpper());
    if (!adding())
        check += QStringLiteral("and id<>") + QString::number(Seen.id);
    if (dm.CheckCount(check, QStringLiteral("Такая марка изделия уже заведена!")))
        return;
    // In a new row, nom is worked out from the mark and the rate is stored in massa. appendListRow
    // re-reads the query afterwards.
    if (adding()) {
        appendListRow(products, [&] {
            products.fieldByName(QStringLiteral("marka")).setValue(mark);
            products.fieldByName(QStringLiteral("nom")).setValue(nomenclatureName(mark));
            products.fieldByName(QStringLiteral("massa")).setValue(*rate);
        });
        accept();
        return;
    }
    // The trimmed texts are compared with what showProduct recorded. So the same rate text writes
    // nothing, while "1,50" typed over a shown "1,5" counts as a change.
    const bool markChanged = mark != shownMark_;
    const bool rateChanged = rateText != shownRate_;
    if (markChanged || rateChanged) {
        composeProductChange(update_, Seen.id, markChanged ? std::optional(mark) : std::nullopt,
                             rateChanged ? rate : std::nullopt);
        // A refused write has already re-read the list and rejected the dialog, so saveRow only
        // returns.
        if (!writeChange(update_, productRows(), products))
            return;
    }
    // This is reached even when nothing changed, so the list always shows the rows as they are
    // now.
    products.close();
    products.open();
    accept();
}

// A mark always brings its nomenclature name, so marka and nom are written together. massa is
// added only when a rate is given.
void composeProductChange(db::Command& update, int id, const std::optional<QString>& mark,
                          std::optional<double> rate)
{
    QVector<QPair<QString, QVariant>> fields;
    if (mark)
        fields << qMakePair(QStringLiteral("marka"), QVariant(*mark))
               << qMakePair(QStringLiteral("nom"), QVariant(nomenclatureName(*mark)));
    if (rate)
        fields << qMakePair(QStringLiteral("massa"), QVariant(*rate));
    composeFieldUpdate(update, QStringLiteral("update accounts_dep.izdel set "), fields,
                       QStringLiteral(" where id="), id);
}
