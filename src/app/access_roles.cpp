/*
 * Maps the access code typed at login to a Role, names each role, and disables controls in the
 * journal window (Form1) and the report window (Form18) according to the role. loggedInRole reads
 * the code stored on the journal window. applyRole dereferences both windows, so they must already
 * exist.
 */
#include "app/access_roles.h"

#include "app/forms.h"
#include "journal/journal_window.h"
#include "reports/report_window.h"

// Comparisons are exact and case-sensitive. Two different codes give full access, and any other
// text, including an empty string, gives no role.
std::optional<Role> roleOfAccessCode(const QString& code)
{
    if (code == QLatin1String("pekryl"))
        return Role::ReadOnly;
    if (code == foremanAccessCode)
        return Role::Foreman;
    if (code == QLatin1String("vurto"))
        return Role::Storekeeper;
    if (code == QLatin1String("61730482") || code == QLatin1String("1189"))
        return Role::FullAccess;
    return std::nullopt;
}

QString roleName(Role role)
{
    switch (role) {
    case Role::ReadOnly:
        return QStringLiteral("только чтение");
    case Role::Foreman:
        return QStringLiteral("мастер");
    case Role::Storekeeper:
        return QStringLiteral("кладовщик");
    case Role::FullAccess:
        // FullAccess breaks out to the final return, which also handles any value outside the
        // enum.
        break;
    }
    return QStringLiteral("полный доступ");
}

std::optional<Role> loggedInRole()
{
    // Answers no role without touching the window when the journal window has not been created.
    return forms().Form1 ? roleOfAccessCode(forms().Form1->AccessCode) : std::nullopt;
}

void applyRole(Role role, Forms& forms)
{
    TForm1& journal = *forms.Form1;
    TForm18& reports = *forms.Form18;
    // A generic lambda, so it works the same for widgets and for QActions such as menu actions.
    const auto off = [](auto* control) { control->setEnabled(false); };
    switch (role) {
    // ReadOnly disables only journal controls, so the report window's buttons stay usable.
    case Role::ReadOnly:
        off(journal.addButton);
        off(journal.changeButton);
        off(journal.deleteButton);
        for (QRadioButton* button : journal.shiftButtons())
            off(button);
        off(journal.dayOffBox);
        off(journal.refreshButton);
        off(journal.recordsGrid);
        off(journal.referencesMenu->menuAction());
        off(journal.timesheetAction);
        off(journal.datePicker);
        break;
    // Foreman can still add records, but cannot change or delete them and cannot use the four
    // report buttons.
    case Role::Foreman:
        off(journal.changeButton);
        off(journal.deleteButton);
        off(journal.referencesMenu->menuAction());
        off(journal.timesheetAction);
        off(reports.detailedWorkerReportButton);
        off(reports.productReportButton);
        off(reports.workerReportButton);
        off(reports.productExportButton);
        break;
    case Role::Storekeeper:
        off(journal.addButton);
        off(journal.changeButton);
        off(journal.deleteButton);
        off(reports.detailedWorkerReportButton);
        off(reports.productReportButton);
        off(reports.productExportButton);
        off(reports.workerReportButton);
        off(journal.referencesMenu->menuAction());
        off(journal.timesheetAction);
        // The storekeeper prints finished goods only.
        reports.RadioGroup1->setItemIndex(1);
        off(reports.RadioGroup1);
        break;
    case Role::FullAccess:
        break;
    }
}
