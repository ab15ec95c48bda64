#include "app/program.h"

#include "app/connection_string.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "app/login_window.h"
#include "journal/journal_window.h"
#include "journal/record_dialog.h"
#include "platform/ui/host.h"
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
    forms().Form1->bindShiftQueries(*dataModule_);
    create(forms().Form23);
    createWindows();
    started_ = true;
}

// The other windows, each once, in their fixed order. None of them reads the
// database while being created, except the piece-rate steps editor.
void Program::createWindows()
{
    create(forms().Form11);
    create(forms().Form18);
    create(forms().Form19);
    create(forms().Form21);
    create(forms().Form15);
    create(forms().Form16);
    create(forms().Form17);
    create(forms().Form20);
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
