/*
 * Lists kinds of operation over the Vid_oper dataset. Adding and changing use the shared TForm9
 * editor, deleting goes by id, and picking answers the operation editor. kindListSetup gives the
 * base list its column, the delete question, the dependent tables and count queries with their
 * nouns for a refused delete, and kindRows.
 */
#include "refdata/kind_list.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "refdata/kind_editor.h"
#include "refdata/nouns.h"
#include "refdata/operation_editor.h"

namespace
{

ListSetup kindListSetup()
{
    return {QStringLiteral("Виды операций"),
            {{"VID", "Операции", 300}},
            {QStringLiteral("vid"), false, false},
            QStringLiteral("Удалить вид операции?"),
            {QStringLiteral("на вид операции"),
             {QStringLiteral("accounts_dep.smena"), QStringLiteral("accounts_dep.oper")},
             {{QStringLiteral("select count(*) from accounts_dep.oper where vid = :id"),
               operationNoun()},
              {QStringLiteral("select count(*) from accounts_dep.smena, accounts_dep.oper "
                              "where smena.o_id = oper.id and oper.vid = :id"),
               recordNoun()}}},
            kindRows()};
}

} // namespace

TForm8::TForm8() : ReferenceList(forms().DataModule6->Vid_oper, kindListSetup())
{
    list().setUpdateTable(QStringLiteral("accounts_dep.vid_oper"));
    searchEdit->hide();
}

void TForm8::addRow()
{
    TForm9& editor = *forms().Form9;
    editor.kindEdit->clear();
    editor.setWindowTitle(QStringLiteral("Заведение нового вида операций"));
    // The editor gets Tag 1 here and Tag 2 in changeRow; its save tells the two modes apart by
    // this.
    editor.Tag = 1;
    ui::host().showModal(editor);
}

void TForm8::changeRow(const SeenRow& seen)
{
    TForm9& editor = *forms().Form9;
    editor.setWindowTitle(QStringLiteral("Изменение данных вида операции"));
    editor.Tag = 2;
    // The name is read from the list's current row and trimmed, just as saveRow trims its text, so
    // an untouched name compares equal and nothing is written.
    editor.showKind(seen, list().fieldByName(QStringLiteral("vid")).asString().trimmed());
    ui::host().showModal(editor);
}

int TForm8::deleteRow(int id)
{
    return deleteById(QStringLiteral("accounts_dep.vid_oper"), id);
}

void TForm8::pick(PickAnswer<PickedKind> answer)
{
    answer_ = std::move(answer);
    showPicking();
}

void TForm8::answerPick()
{
    // Without a pending answer nothing is sent. Otherwise the answer gets the current row's id and
    // its trimmed name.
    if (answer_)
        answer_({list().fieldByName(QStringLiteral("id")).asInteger(),
                 list().fieldByName(QStringLiteral("vid")).asString().trimmed()});
}
