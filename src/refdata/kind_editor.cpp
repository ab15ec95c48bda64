#include "refdata/kind_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/db/sql_text.h"

TForm9::TForm9() : ReferenceEditor(QStringLiteral("Вид операции"))
{
    kindEdit = new QLineEdit;
    kindEdit->setMaxLength(50);
    addField(QStringLiteral("Операция"), kindEdit);
}

void TForm9::saveRow()
{
    const QString name = kindEdit->text().trimmed();
    if (refuseEmptyFields({name}))
        return;
    TDataModule6& dm = *forms().DataModule6;
    db::Dataset& kinds = dm.Vid_oper;
    const int id = kinds.fieldByName(QStringLiteral("id")).asInteger();
    QString check =
        QStringLiteral("select count(*) as cnt from accounts_dep.vid_oper where upper(vid)=") +
        db::quoteText(name.toUpper());
    if (!adding())
        check += QStringLiteral(" and id<>") + QString::number(id);
    if (dm.CheckCount(check, QStringLiteral("Такая операция уже заведена!")))
        return;
    if (adding()) {
        appendListRow(kinds, [&] { kinds.fieldByName(QStringLiteral("vid")).setValue(name); });
    } else if (!updateListRow(kinds, QStringLiteral("accounts_dep.vid_oper"), id,
                              {{QStringLiteral("vid"), name}})) {
        reject();
        return;
    }
    accept();
}
