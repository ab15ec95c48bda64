#include "refdata/operation_list.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "journal/record_numbers.h"
#include "platform/ui/guard.h"
#include "refdata/operation_editor.h"
#include "refdata/record_price.h"
#include "refdata/steps_editor.h"

namespace
{

ListSetup operationListSetup()
{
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
            QStringLiteral("Удалить операцию?")};
}

QStringList priceListStatement()
{
    return {
        QStringLiteral("select izdel.MARKA, vid_oper.VID, oper.NAIMEN,(SELECT (CASE naimen WHEN 0 "
                       "THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, oper.CENA_new as "
                       "cena, oper.id, oper.i_id,"),
        QStringLiteral(" oper.VID as oper_vid from accounts_dep.OPER,accounts_dep.IZDEL,accounts_"
                       "dep.VID_OPER where OPER.i_id=IZDEL.id "),
        QStringLiteral("and oper.vid=vid_oper.id order by izdel.marka, vid_oper.vid, oper.naimen"),
    };
}

} // namespace

TForm4::TForm4()
    : ReferenceList(forms().DataModule6->Oper, operationListSetup()),
      XLS_Rep(forms().DataModule6->ADO_DB)
{
    Button5 = new QPushButton(QStringLiteral("Excel"));
    Button5->setAutoDefault(false);
    CheckBox1 = new QCheckBox(QStringLiteral("Цены"));
    QFont bold = CheckBox1->font();
    bold.setBold(true);
    CheckBox1->setFont(bold);
    addToBottomBar(Button5);
    addToBottomBar(CheckBox1);
    XLS_Rep.setSql(priceListStatement());
    ui::connectGuarded(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    resize(900, 520);
}

void TForm4::DBGrid1DblClick()
{
    if (!CheckBox1->isChecked() || Tag != 0) {
        Button2Click();
        return;
    }
    forms().Form22->showForOperation(list().fieldByName(QStringLiteral("id")).asInteger());
}

void TForm4::addRow()
{
    TForm10& editor = *forms().Form10;
    editor.Edit1->clear();
    editor.Edit2->clear();
    editor.Edit3->clear();
    editor.ComboBox1->setCurrentIndex(0);
    editor.setWindowTitle(QStringLiteral("Заведение новой цены за операцию"));
    editor.Tag = 1;
    ui::host().showModal(editor);
}

void TForm4::changeRow()
{
    TForm10& editor = *forms().Form10;
    const auto field = [this](const char* name) { return list().fieldByName(QLatin1String(name)); };
    editor.setWindowTitle(QStringLiteral("Изменение данных о цене за операцию"));
    editor.Tag = 2;
    editor.Edit1->setText(field("marka").asString().trimmed());
    editor.Edit2->setText(field("vid").asString().trimmed());
    // Any product kind other than finished goods is blanks.
    editor.ComboBox1->setCurrentIndex(field("naimen").asInteger() == 0 ? 0 : 1);
    editor.Edit3->setText(field("cena").asString().trimmed());
    editor.ProductId = field("i_id").asInteger();
    editor.KindId = field("oper_vid").asInteger();
    ui::host().showModal(editor);
}

void TForm4::deleteRow()
{
    TDataModule6& dm = *forms().DataModule6;
    dm.Oper_del.setParam(QStringLiteral("id"),
                         list().fieldByName(QStringLiteral("id")).asInteger());
    dm.Oper_del.execute();
    list().close();
    list().open();
}

// The operation's ids, its text and the record price go to the record dialog.
void TForm4::answerPick()
{
    TForm11& dialog = *forms().Form11;
    const TForm1& journal = *forms().Form1;
    const auto field = [this](const char* name) { return list().fieldByName(QLatin1String(name)); };
    dialog.i_id = field("i_id").asInteger();
    dialog.o_id = field("id").asInteger();
    dialog.RecordPrice =
        recordPrice(field("cena").asFloat(), journal.CheckBox1->isChecked(), journal.CurrentSmena);

    db::Dataset& control = forms().DataModule6->Control;
    control.close();
    control.setSql({QStringLiteral("select marka from accounts_dep.izdel where id=") +
                    QString::number(dialog.i_id)});
    control.open();
    const QString marka = control.fieldByName(QStringLiteral("marka")).asString();
    control.close();
    dialog.Edit2->setText(
        record_numbers::operationText(marka, field("vid").asString(), field("naimen").asInteger()));
}

void TForm4::finishPicking()
{
    Button2->setDefault(false);
    Edit1->hide();
    list().setFiltered(false);
}
