#include "app/program.h"

#include "app/connection_string.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "app/login_window.h"
#include "app/session_identity.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "platform/ui/guard.h"
#include "platform/ui/host.h"
#include "refdata/kind_editor.h"
#include "refdata/kind_list.h"
#include "refdata/operation_editor.h"
#include "refdata/operation_list.h"
#include "refdata/product_editor.h"
#include "refdata/product_list.h"
#include "refdata/steps_editor.h"
#include "refdata/worker_editor.h"
#include "refdata/worker_list.h"
#include "reports/detailed_product_report.h"
#include "reports/detailed_worker_report.h"
#include "reports/product_report.h"
#include "reports/report_window.h"
#include "reports/worker_report.h"
#include "timesheet/timesheet_printout.h"
#include "timesheet/timesheet_window.h"

Program::Program(const QStringList& arguments)
{
    forms() = Forms{};
    // The journal comes first; its creation brings the data module, the
    // connection and the login window.
    create(forms().Form1);
    dataModule_ = std::make_unique<TDataModule6>();
    forms().DataModule6 = dataModule_.get();
    if (!openConnection(arguments))
        return;
    // Whatever fails while the windows are made is shown in the standard error
    // box and ends the program; nothing escapes start-up.
    ui::runGuarded([this] {
        forms().Form1->bindShiftQueries(*dataModule_);
        create(forms().Form23);
        createWindows();
        started_ = true;
    });
    if (!started_)
        ui::host().endProgram();
}

// The other windows, each once, in their fixed order. None of them reads the
// database while being created, except the piece-rate steps editor.
void Program::createWindows()
{
    create(forms().Form2);
    create(forms().Form3);
    create(forms().Form4);
    create(forms().Form5);
    create(forms().Form7);
    create(forms().Form8);
    create(forms().Form9);
    create(forms().Form10);
    create(forms().Form11);
    create(forms().Form18);
    create(forms().Form19);
    create(forms().Form21);
    create(forms().Form15);
    create(forms().Form16);
    create(forms().Form17);
    create(forms().Form20);
    create(forms().Form22);
}

Program::~Program()
{
    // Windows go in reverse order of creation, before the data module whose
    // queries they show.
    while (!windows_.empty())
        windows_.pop_back();
    dataModule_.reset();
    forms() = Forms{};
}

bool Program::openConnection(const QStringList& arguments)
{
    try {
        dataModule_->ADO_DB.close();
        dataModule_->ADO_DB.open(connection_string::fromArguments(arguments));
        session_identity::introduce(dataModule_->ADO_DB);
        return true;
    } catch (const std::exception&) {
        ui::host().message(QStringLiteral("Подключение к БД отсутсвует!!!"),
                           QStringLiteral("Ошибка!"), ui::Icon::Stop, ui::Ok);
        ui::host().endProgram();
        return false;
    }
}

void Program::showLogin()
{
    ui::host().showMain(*forms().Form23);
}
