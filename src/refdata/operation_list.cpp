/*
 * Configures the operation list over the data module's Oper query and adds an Excel export button
 * and a "Цены" checkbox. In management mode, adding and changing go to the operation editor
 * (Form10), deleting runs the data module's Oper_del command, and with the checkbox ticked a
 * double click opens the steps editor (Form22) instead. In picking mode, pick stores the price
 * terms and the callback before showPicking runs. answerPick then prices the current row with
 * recordPrice and looks up the product mark for the caller's text. finishPicking replaces the base
 * version, so the query is not closed after a pick.
 */
#include "refdata/operation_list.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "app/operation_text.h"
#include "platform/db/number_text.h"
#include "platform/ui/guard.h"
#include "refdata/nouns.h"
#include "refdata/operation_editor.h"
#include "refdata/record_price.h"
#include "refdata/steps_editor.h"

namespace
{

// Search goes by marka, and a text of blanks shows every row. An operation can be deleted only if
// no accounts_dep.smena row has its id in o_id.
ListSetup operationListSetup()
{
    // Builds a 64-wide column titled with its own field name, with both trailing flags off. It is
    // used for id, i_id and oper_vid, which changeRow and answerPick read from the current row.
    const auto hidden = [](const char* field) {
        return ui::GridColumn{field, field, 64, Qt::AlignLeft | Qt::AlignVCenter, false, false};
    };
    return {QStringLiteral("Операции"),
            {{"MARKA", "Марка", 220},
             {"VID", "Опреция", 200},
             {"cena", "Цена (min)", 90},
             {"nmn", "Вид", 140},
             {"norma", "Нормы (шт.)", 90},
             hidden("id"),
             hidden("i_id"),
             hidden("oper_vid")},
            {QStringLiteral("marka"), true, false},
            QStringLiteral("Удалить операцию?"),
            {QStringLiteral("на операцию"),
             {QStringLiteral("accounts_dep.smena")},
             {{QStringLiteral("select count(*) from accounts_dep.smena where o_id = :id"),
               recordNoun()}}},
            operationRows()};
}

// Every operation, with the price the operation list shows for it: its lowest
// step price (none for an operation without steps).
QStringList priceListStatement()
{
    // The three parts form one statement. nmn is built from naimen the same way changeRow and the
    // export read it (0 is finished goods, anything else blanks). Rows are ordered by mark, kind
    // and naimen.
    return {
        QStringLiteral("select izdel.MARKA, vid_oper.VID, oper.NAIMEN,(SELECT (CASE naimen WHEN 0 "
                       "THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, (select "
                       "min(norm.price) from accounts_dep.norm where norm.o_id = oper.id)::numeric "
                       "as cena, oper.id, oper.i_id,"),
        QStringLiteral(" oper.VID as oper_vid from accounts_dep.OPER,accounts_dep.IZDEL,accounts_"
                       "dep.VID_OPER where OPER.i_id=IZDEL.id "),
        QStringLiteral("and oper.vid=vid_oper.id order by izdel.marka, vid_oper.vid, oper.naimen"),
    };
}

} // namespace

// XLS_Rep runs on the data module's ADO_DB connection, and its statement is set once here. The
// Excel button and the checkbox go just before the search field.
TForm4::TForm4()
    : ReferenceList(forms().DataModule6->Oper, operationListSetup()),
      XLS_Rep(forms().DataModule6->ADO_DB)
{
    excelButton = new QPushButton(QStringLiteral("Excel"));
    excelButton->setAutoDefault(false);
    pricesBox = new QCheckBox(QStringLiteral("Цены"));
    QFont bold = pricesBox->font();
    bold.setBold(true);
    pricesBox->setFont(bold);
    addToBottomBar(excelButton);
    addToBottomBar(pricesBox);
    XLS_Rep.setSql(priceListStatement());
    ui::connectGuarded(excelButton, &QPushButton::clicked, this, [this] { exportPriceList(); });
    resize(900, 520);
}

void TForm4::gridDoubleClicked()
{
    // A double click opens the steps only in management mode (Tag 0) with the checkbox ticked.
    // Otherwise it acts as the base list and changes or picks the row.
    if (!pricesBox->isChecked() || Tag != 0) {
        changeOrPick();
        return;
    }
    forms().Form22->showForOperation(list().fieldByName(QStringLiteral("id")).asInteger());
}

void TForm4::addRow()
{
    // Every text field is cleared, both ids are set to 0 and the editor is put in add mode.
    // AddedOperation is reset so that a value left from an earlier add cannot open the steps
    // editor again.
    TForm10& editor = *forms().Form10;
    editor.productEdit->clear();
    editor.kindEdit->clear();
    editor.priceEdit->clear();
    editor.productKindBox->setCurrentIndex(0);
    editor.ProductId = 0;
    editor.KindId = 0;
    editor.setWindowTitle(QStringLiteral("Заведение новой цены за операцию"));
    editor.Tag = 1;
    editor.AddedOperation.reset();
    ui::host().showModal(editor);
    // A new operation's only step has no price yet: the user types it at once.
    if (editor.AddedOperation)
        forms().Form22->showNewOperation(*editor.AddedOperation);
}

void TForm4::changeRow(const SeenRow& seen)
{
    // The editor gets the seen row together with the trimmed mark and kind, the product kind as 0
    // or 1, and the price rounded by roundTo4 (empty text when cena is null). It also gets the
    // product id and the kind id that the editor writes back.
    TForm10& editor = *forms().Form10;
    const auto field = [this](const char* name) { return list().fieldByName(QLatin1String(name)); };
    editor.setWindowTitle(QStringLiteral("Изменение данных о цене за операцию"));
    editor.Tag = 2;
    editor.showOperation(
        seen,
        {field("marka").asString().trimmed(), field("vid").asString().trimmed(),
         // Any product kind other than finished goods is blanks.
         field("naimen").asInteger() == 0 ? 0 : 1,
         field("cena").isNull() ? QString() : db::numberText(db::roundTo4(field("cena").asFloat())),
         field("i_id").asInteger(), field("oper_vid").asInteger()});
    ui::host().showModal(editor);
}

// Binds the id to the data module's Oper_del command. Its result is the number of rows deleted,
// which the base class expects from deleteRow.
int TForm4::deleteRow(int id)
{
    db::Command& command = forms().DataModule6->Oper_del;
    command.setParam(QStringLiteral("id"), id);
    return command.execute();
}

// terms_ and answer_ must be set before showPicking, because showPicking runs the modal list and
// answerPick reads both while the list is open.
void TForm4::pick(const RecordPriceTerms& terms, PickAnswer<PickedOperation> answer,
                  std::optional<int> startId)
{
    terms_ = terms;
    answer_ = std::move(answer);
    showPicking(startId);
}

// The operation's ids, its text and its record price go to the caller.
void TForm4::answerPick()
{
    // Without a callback, no price is worked out and no query is run.
    if (!answer_)
        return;
    const auto field = [this](const char* name) { return list().fieldByName(QLatin1String(name)); };
    PickedOperation picked;
    picked.id = field("id").asInteger();
    picked.productId = field("i_id").asInteger();
    picked.basePrice = field("cena").asFloat();
    // For example, a lowest step price of 10 on a day off in shift 3 gives 10 × 2 × 1.2 = 24.
    picked.recordPrice = recordPrice(picked.basePrice, terms_.dayOff, terms_.shift);

    // The mark is read from izdel by product id through the shared Control dataset. The dataset is
    // closed before and after, so an earlier statement or its rows do not carry over.
    db::Dataset& control = forms().DataModule6->Control;
    control.close();
    control.setSql({QStringLiteral("select marka from accounts_dep.izdel where id=") +
                    QString::number(picked.productId)});
    control.open();
    const QString marka = control.fieldByName(QStringLiteral("marka")).asString();
    control.close();
    // The caller's text is built from the looked-up mark, the row's kind and its naimen.
    picked.text = operationText(marka, field("vid").asString(), field("naimen").asInteger());
    answer_(picked);
}

// This does not call the base version, so the list_.close() there is skipped. The search field is
// hidden until the next showPicking shows it again.
void TForm4::finishPicking()
{
    changeButton->setDefault(false);
    searchEdit->hide();
}
