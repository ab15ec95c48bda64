#include "refdata/product_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/db/sql_text.h"
#include "refdata/nomenclature.h"

#include <QKeyEvent>
#include <QLocale>

namespace
{

// The rate field takes digits, Backspace and a decimal mark, which it always
// enters as a comma; every other typed character is ignored.
class RateKeys : public QObject
{
public:
    explicit RateKeys(QLineEdit* field) : QObject(field), field_(field)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (key->key() == Qt::Key_Backspace || text.isEmpty() || !text.at(0).isPrint())
            return false;
        const QChar typed = text.at(0);
        if (typed == QLatin1Char('.') || typed == QLatin1Char(',')) {
            field_->insert(QStringLiteral(","));
            return true;
        }
        return typed < QLatin1Char('0') || typed > QLatin1Char('9');
    }

private:
    QLineEdit* field_;
};

} // namespace

TForm7::TForm7() : ReferenceEditor(QStringLiteral("Данные об изделии"))
{
    markEdit = new QLineEdit;
    rateEdit = new QLineEdit;
    new RateKeys(rateEdit);
    addField(QStringLiteral("Марка"), markEdit);
    addField(QStringLiteral("Расценка"), rateEdit);
}

void TForm7::saveRow()
{
    const QString mark = markEdit->text().trimmed();
    const QString rateText = rateEdit->text().trimmed();
    if (refuseEmptyFields({mark, rateText}))
        return;
    bool isNumber = false;
    const double rate = QLocale().toDouble(rateText, &isNumber);
    if (!isNumber) {
        ui::showError(QStringLiteral("Расценка должна быть числом!"));
        return;
    }
    TDataModule6& dm = *forms().DataModule6;
    db::Dataset& products = dm.Izdel;
    QString check = QStringLiteral("select count(*) as cnt from accounts_dep.izdel where "
                                   "upper(marka)=") +
                    db::quoteText(mark.toUpper());
    if (!adding())
        check += QStringLiteral("and id<>") +
                 QString::number(products.fieldByName(QStringLiteral("id")).asInteger());
    if (dm.CheckCount(check, QStringLiteral("Такая марка изделия уже заведена!")))
        return;
    storeListRow(products, adding(), [&] {
        products.fieldByName(QStringLiteral("marka")).setValue(mark);
        products.fieldByName(QStringLiteral("nom")).setValue(nomenclatureName(mark));
        products.fieldByName(QStringLiteral("massa")).setValue(rate);
    });
    accept();
}
