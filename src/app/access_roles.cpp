#include "app/access_roles.h"

#include "app/forms.h"
#include "journal/journal_window.h"
#include "reports/report_window.h"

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

void applyRole(Role role, Forms& forms)
{
    TForm1& journal = *forms.Form1;
    TForm18& reports = *forms.Form18;
    const auto off = [](auto* control) { control->setEnabled(false); };
    switch (role) {
    case Role::ReadOnly:
        off(journal.Button1);
        off(journal.Button2);
        off(journal.Button3);
        for (QRadioButton* button : journal.shiftButtons())
            off(button);
        off(journal.CheckBox1);
        off(journal.Button4);
        off(journal.DBGrid1);
        off(journal.MenuReferences->menuAction());
        off(journal.MenuTimesheet);
        off(journal.DateTimePicker1);
        break;
    case Role::Foreman:
        off(journal.Button2);
        off(journal.Button3);
        off(journal.MenuReferences->menuAction());
        off(journal.MenuTimesheet);
        off(reports.Button3);
        off(reports.Button2);
        off(reports.Button1);
        off(reports.Button5);
        break;
    case Role::Storekeeper:
        off(journal.Button1);
        off(journal.Button2);
        off(journal.Button3);
        off(reports.Button3);
        off(reports.Button2);
        off(reports.Button5);
        off(reports.Button1);
        off(journal.MenuReferences->menuAction());
        off(journal.MenuTimesheet);
        // The storekeeper prints finished goods only.
        reports.RadioGroup1->setItemIndex(1);
        off(reports.RadioGroup1);
        break;
    case Role::FullAccess:
        break;
    }
}
