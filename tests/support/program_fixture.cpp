#include "program_fixture.h"

#include "app/login_window.h"
#include "journal/journal_window.h"

void ProgramTest::SetUp()
{
    database.clear();
    restart();
}

void ProgramTest::restart()
{
    program.reset();
    program = std::make_unique<Program>(
        QStringList{QStringLiteral("shopclient"), database.name(), QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(program->started());
    // As at a real start: the login appears and its version check reads the
    // database's decimal delimiter.
    program->showLogin();
}

void ProgramTest::TearDown()
{
    program.reset();
}

void ProgramTest::logIn(const QString& code, std::function<void(TForm1&)> inJournal)
{
    if (inJournal)
        host.onShow<TForm1>(inJournal);
    forms().Form23->accessCodeEdit->setText(code);
    forms().Form23->loginButton->click();
}
