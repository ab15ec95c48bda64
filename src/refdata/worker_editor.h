#pragma once

#include "platform/db/command.h"
#include "platform/db/dataset.h"
#include "refdata/reference_editor.h"

#include <QComboBox>
#include <QLineEdit>

// The worker editor: adds a worker or changes one, with the department text
// chosen from the personnel system's departments.
class TForm2 : public ReferenceEditor
{
    Q_OBJECT

public:
    TForm2();

    // Re-reads the three look-up tables behind the drop-downs; each drop-down
    // keeps the item chosen before, when it is still there.
    void reloadLookups();
    // Add mode: an empty name and nothing chosen in the drop-downs.
    void clearFields();
    // Change mode: the department drop-down starts on the worker's stored
    // text when it lists it; when nothing is chosen the stored text is kept.
    void presetDepartment(const QString& stored);

    void saveRow() override;

    int WorkerId = 0; // the worker being changed

    QLineEdit* nameEdit; // "ФИО"
    QComboBox* departmentBox;
    QComboBox* positionBox;
    QComboBox* roleBox;

    db::Dataset department;
    db::Dataset staffpos;
    db::Dataset roles;
    // Runs the editor's insert and update and the list's delete.
    db::Command cmd_person;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString departmentText() const;

    QString storedDepartment_;
};
