/*
 * Implements the worker editor: a name field and drop-downs filled from the department, position
 * and role tables. reloadLookups refills the lists, and showWorker puts in the row as seen with
 * its version, name and department. saveRow inserts a new person, or writes only the changed name
 * or department through composeWorkerChange and writeChange. An event filter on the dialog and its
 * children turns the mouse wheel into single steps of the focused drop-down.
 */
#include "refdata/worker_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/ui/guard.h"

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
    // The id is remembered rather than the caption, so the choice is kept even when its caption
    // changed; nothing chosen stays nothing.
    const QVariant chosen = box.currentData();
    table.close();
    table.open();
    box.clear();
    for (table.first(); !table.eof(); table.next())
        box.addItem(table.fieldByName(QStringLiteral("s_caption")).asString(),
                    table.fieldByName(QStringLiteral("id")).value());
    // An id no longer in the table makes findData answer -1, which leaves the box empty.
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

    // The filter goes on the dialog and every child existing now, which covers the fields added
    // above.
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
}

void TForm2::showWorker(const SeenRow& seen, const QString& name, const QString& department)
{
    // The shown name and department are the baseline that saveRow compares with to find what the
    // user changed.
    Seen = seen;
    shownName_ = name;
    shownDepartment_ = department;
    nameEdit->setText(name);
    // The department is matched by its caption, since saveRow stores the department's text, not
    // its id.
    int index = departmentBox->findText(department);
    if (index < 0 && !department.isEmpty()) {
        // Kept from elsewhere (an old department, the legacy import): shown as
        // stored until the next showing reads the departments again.
        departmentBox->insertItem(0, department);
        index = 0;
    }
    departmentBox->setCurrentIndex(index);
}

void TForm2::saveRow()
{
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty()) {
        ui::showError(QStringLiteral("ФИО нужно заполнить!"));
        return;
    }
    // No department chosen is an empty text, never a null.
    const QString department =
        departmentBox->currentIndex() < 0 ? QStringLiteral("") : departmentBox->currentText();
    // A new person is inserted with both fields and no version check.
    if (adding()) {
        cmd_person.setSql({QStringLiteral("INSERT INTO accounts_dep.person (fio, "
                                          "s_staffpos_hl)VALUES(:fio, :s_staffpos_hl)")});
        cmd_person.setParam(QStringLiteral("fio"), name);
        cmd_person.setParam(QStringLiteral("s_staffpos_hl"), department);
        cmd_person.execute();
        accept();
        return;
    }
    const bool nameChanged = name != shownName_;
    const bool departmentChanged = department != shownDepartment_;
    // When nothing changed, nothing is written and the dialog just closes. When only the
    // department changed, the update sets s_staffpos_hl alone.
    if (nameChanged || departmentChanged) {
        composeWorkerChange(cmd_person, Seen.id, nameChanged ? std::optional(name) : std::nullopt,
                            departmentChanged ? std::optional(department) : std::nullopt);
        // When the write fails, the dialog stays open with what was typed.
        if (!writeChange(cmd_person, workerRows(), forms().DataModule6->Workers))
            return;
    }
    accept();
}

void composeWorkerChange(db::Command& update, int id, const std::optional<QString>& name,
                         const std::optional<QString>& department)
{
    QVector<QPair<QString, QVariant>> fields;
    if (name)
        fields << qMakePair(QStringLiteral("fio"), QVariant(*name));
    if (department)
        fields << qMakePair(QStringLiteral("s_staffpos_hl"), QVariant(*department));
    composeFieldUpdate(update, QStringLiteral("UPDATE accounts_dep.person SET "), fields,
                       QStringLiteral(" where accounts_dep.person.id="), id);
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
        // Negative y is a turn towards the user and moves down one item. At either end of the list
        // the turn is ignored.
        const int index = box->currentIndex() + (turn < 0 ? 1 : -1);
        if (index >= 0 && index < box->count())
            box->setCurrentIndex(index);
    }
    // Every wheel event is consumed, even over other widgets or with no drop-down focused, so
    // nothing in the editor scrolls.
    return true;
}
