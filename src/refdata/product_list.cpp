/*
 * Sets up the product list over the data module's Izdel query, with the product editor (Form7) as
 * its editor. Adding and changing remember the current record number, run the editor modally and
 * go back to that record afterwards. Deleting removes the izdel row by id, with usage counts over
 * accounts_dep.oper and accounts_dep.smena rows whose i_id is its id. pick stores the callback,
 * and answerPick hands back the id and the trimmed mark.
 */
#include "refdata/product_list.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/db/number_text.h"
#include "refdata/nouns.h"
#include "refdata/operation_editor.h"
#include "refdata/product_editor.h"

namespace
{

ListSetup productListSetup()
{
    // Search goes by marka. Only Up and Down are taken from the search field, and blanks are
    // searched for like any other text.
    return {QStringLiteral("Изделия"),
            {{"MARKA", "Марка изделия", 300}, {"massa", "Коробки", 120}},
            {QStringLiteral("marka"), false, true},
            QStringLiteral("Удалить изделие?"),
            {QStringLiteral("на изделие"),
             {QStringLiteral("accounts_dep.smena"), QStringLiteral("accounts_dep.oper")},
             {{QStringLiteral("select count(*) from accounts_dep.oper where i_id = :id"),
               operationNoun()},
              {QStringLiteral("select count(*) from accounts_dep.smena where i_id = :id"),
               recordNoun()}}},
            productRows()};
}

} // namespace

// The change button is never shown here: a double click changes or picks.
TForm3::TForm3() : ReferenceList(forms().DataModule6->Izdel, productListSetup())
{
    list().setUpdateTable(QStringLiteral("accounts_dep.izdel"));
    // These are hidden at creation. showManaging shows add and delete again, and showPicking shows
    // the search field.
    addButton->hide();
    changeButton->hide();
    deleteButton->hide();
    searchEdit->hide();
}

void TForm3::addRow()
{
    // The record number is saved because the editor's append or re-read moves the shared Izdel
    // query to its first row.
    const int remembered = list().recNo();
    TForm7& editor = *forms().Form7;
    editor.markEdit->clear();
    editor.rateEdit->clear();
    editor.setWindowTitle(QStringLiteral("Заведение нового изделия"));
    editor.Tag = 1;
    ui::host().showModal(editor);
    list().setRecNo(remembered);
}

void TForm3::changeRow(const SeenRow& seen)
{
    const int remembered = list().recNo();
    TForm7& editor = *forms().Form7;
    editor.setWindowTitle(QStringLiteral("Изменение данных изделия"));
    editor.Tag = 2;
    // A product without a rate shows none, so none is stored unless one is typed.
    const db::Field rate = list().fieldByName(QStringLiteral("massa"));
    editor.showProduct(seen, list().fieldByName(QStringLiteral("marka")).asString().trimmed(),
                       rate.isNull() ? QString() : db::numberText(rate.asFloat()));
    ui::host().showModal(editor);
    list().setRecNo(remembered);
}

int TForm3::deleteRow(int id)
{
    return deleteById(QStringLiteral("accounts_dep.izdel"), id);
}

void TForm3::pick(PickAnswer<PickedProduct> answer)
{
    answer_ = std::move(answer);
    showPicking();
}

void TForm3::answerPick()
{
    // Without a callback, nothing is handed back.
    if (answer_)
        answer_({list().fieldByName(QStringLiteral("id")).asInteger(),
                 list().fieldByName(QStringLiteral("marka")).asString().trimmed()});
}
