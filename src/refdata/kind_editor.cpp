/*
 * Edits the name of one kind of operation. Saving stops when CheckCount answers true for a
 * case-insensitive count of the name. Otherwise a new kind goes through the list's dataset, and a
 * changed name goes through the editor's own command.
 */
#include "refdata/kind_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/db/sql_text.h"

TForm9::TForm9()
    : ReferenceEditor(QStringLiteral("Вид операции")), update_(forms().DataModule6->ADO_DB)
{
    kindEdit = new QLineEdit;
    kindEdit->setMaxLength(50);
    addField(QStringLiteral("Операция"), kindEdit);
}

void TForm9::showKind(const SeenRow& seen, const QString& name)
{
    Seen = seen;
    shownName_ = name;
    kindEdit->setText(name);
}

void TForm9::saveRow()
{
    const QString name = kindEdit->text().trimmed();
    if (refuseEmptyFields({name}))
        return;
    TDataModule6& dm = *forms().DataModule6;
    db::Dataset& kinds = dm.Vid_oper;
    QString check =
        QStringLiteral("select count(*) as cnt from accounts_dep.vid_oper where upper(vid)=") +
        db::quoteText(name.toUpper());
    // In change mode the row being edited is left out of the count, so keeping its own name is not
    // a duplicate.
    if (!adding())
        check += QStringLiteral(" and id<>") + QString::number(Seen.id);
    if (dm.CheckCount(check, QStringLiteral("Такая операция уже заведена!")))
        return;
    if (adding()) {
        appendListRow(kinds, [&] { kinds.fieldByName(QStringLiteral("vid")).setValue(name); });
        accept();
        return;
    }
    // An unchanged name writes nothing and only rereads the list. kindRows gives writeChange the
    // table and the message to use when the row changed elsewhere.
    if (name != shownName_) {
        composeKindChange(update_, Seen.id, name);
        if (!writeChange(update_, kindRows(), kinds))
            return;
    }
    // Closing and reopening the dataset reloads the list so it shows the saved name.
    kinds.close();
    kinds.open();
    accept();
}

void composeKindChange(db::Command& update, int id, const QString& name)
{
    composeFieldUpdate(update, QStringLiteral("update accounts_dep.vid_oper set "),
                       {qMakePair(QStringLiteral("vid"), QVariant(name))},
                       QStringLiteral(" where id="), id);
}
