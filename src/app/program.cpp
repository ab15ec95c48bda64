#include "app/program.h"

#include "app/connection_string.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "app/login_window.h"
#include "journal/journal_window.h"
#include "platform/ui/host.h"

Program::Program(const QStringList& arguments)
{
    // The journal comes first; its creation brings the data module, the
    // connection and the login window.
    journal_ = std::make_unique<TForm1>();
    forms().Form1 = journal_.get();
    dataModule_ = std::make_unique<TDataModule6>();
    forms().DataModule6 = dataModule_.get();
    if (!openConnection(arguments))
        return;
    journal_->bindShiftQueries(*dataModule_);
    login_ = std::make_unique<TForm23>();
    forms().Form23 = login_.get();
    started_ = true;
}

Program::~Program()
{
    // Windows go before the data module whose queries they show.
    login_.reset();
    journal_.reset();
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
    ui::host().showMain(*login_);
}
