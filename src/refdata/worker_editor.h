#pragma once

#include "platform/db/command.h"
#include "platform/db/dataset.h"
#include "refdata/reference_editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <optional>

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
    // Change mode: the worker as the list showed it. The department drop-down
    // shows the stored text, also one the department table does not list.
    void showWorker(const SeenRow& seen, const QString& name, const QString& department);

    void saveRow() override;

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
    QString shownName_;
    QString shownDepartment_;
};

// Sets the command to write only the fields given of the worker with the id.
void composeWorkerChange(db::Command& update, int id, const std::optional<QString>& name,
                         const std::optional<QString>& department);
