#include "refdata/worker_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/db/sql_text.h"
#include "platform/ui/guard.h"
#include "refdata/row_gone.h"

#include <QWheelEvent>

namespace
{

QComboBox* lookupBox()
{
    auto* box = new QComboBox;
    box->setMaxVisibleItems(10);
    return box;
}

// Re-reads a look-up table into its drop-down (caption shown, id kept), staying
// on the item chosen before.
void reload(QComboBox& box, db::Dataset& table)
{
    const QVariant chosen = box.currentData();
    table.close();
    table.open();
    box.clear();
    for (table.first(); !table.eof(); table.next())
        box.addItem(table.fieldByName(QStringLiteral("s_caption")).asString(),
                    table.fieldByName(QStringLiteral("id")).value());
    box.setCurrentIndex(chosen.isValid() ? box.findData(chosen) : -1);
}

} // namespace

TForm2::TForm2()
    : ReferenceEditor(QStringLiteral("Данные о работнике")),
      department(forms().DataModule6->ADO_DB), staffpos(forms().DataModule6->ADO_DB),
      roles(forms().DataModule6->ADO_DB), cmd_person(forms().DataModule6->ADO_DB)
{
    nameEdit = new QLineEdit;
    nameEdit->setMaxLength(254);
    departmentBox = lookupBox();
    positionBox = lookupBox();
    roleBox = lookupBox();
    addField(QStringLiteral("ФИО"), nameEdit);
    addField(QStringLiteral("Подразделение"), departmentBox);
    addField(QStringLiteral("Должность"), positionBox);
    addField(QStringLiteral("Роль"), roleBox);

    department.setSql({QStringLiteral("select * from cmn_department.department")});
    staffpos.setSql({QStringLiteral("select * from hrms_staffpos.staffpos")});
    roles.setSql({QStringLiteral("select * from adm_role.roles")});

    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TForm2::reloadLookups()
{
    reload(*positionBox, staffpos);
    reload(*roleBox, roles);
    reload(*departmentBox, department);
}

void TForm2::clearFields()
{
    nameEdit->clear();
    for (QComboBox* box : {departmentBox, positionBox, roleBox})
        box->setCurrentIndex(-1);
    storedDepartment_.clear();
}

void TForm2::presetDepartment(const QString& stored)
{
    storedDepartment_ = stored;
    departmentBox->setCurrentIndex(departmentBox->findText(stored.trimmed()));
}

QString TForm2::departmentText() const
{
    if (departmentBox->currentIndex() >= 0)
        return departmentBox->currentText();
    return adding() ? QString() : storedDepartment_;
}

void TForm2::saveRow()
{
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty()) {
        ui::showError(QStringLiteral("ФИО нужно заполнить!"));
        return;
    }
    const QString statement =
        adding() ? QStringLiteral("INSERT INTO accounts_dep.person (fio, s_staffpos_hl)VALUES(") +
                       db::quoteText(name) + ", " + db::quoteText(departmentText()) + ")"
                 : QStringLiteral("UPDATE accounts_dep.person SET fio=") + db::quoteText(name) +
                       ", s_staffpos_hl=" + db::quoteText(departmentText()) +
                       " where accounts_dep.person.id=" + QString::number(WorkerId);
    cmd_person.setSql({statement});
    if (cmd_person.execute() == 0 && !adding()) {
        // The list re-reads when the editor closes.
        reportRowGone();
        reject();
        return;
    }
    accept();
}

// The wheel, anywhere over the editor, moves the focused drop-down by one item:
// down when turned towards the user, up when turned away.
bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return ReferenceEditor::eventFilter(watched, event);
    const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
    auto* box = qobject_cast<QComboBox*>(focusWidget());
    if (turn != 0 && (box == departmentBox || box == positionBox || box == roleBox)) {
        const int index = box->currentIndex() + (turn < 0 ? 1 : -1);
        if (index >= 0 && index < box->count())
            box->setCurrentIndex(index);
    }
    return true;
}
