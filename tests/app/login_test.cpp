/*
 * Drives the login window through ProgramTest's logIn helper and checks the journal window it
 * opens. It covers which controls each access code leaves enabled, how wrong codes are refused
 * with one error box and may be tried again, the build stamp shown in the caption and written to
 * the ver table, and how cancelling ends the program. The fixture's ScriptedHost records message
 * boxes and counts end requests. Each code in the role table gets a freshly built Program.
 */
#include "app/data_module.h"
#include "app/login_window.h"
#include "journal/journal_window.h"
#include "program_fixture.h"

#include <QTest>

namespace
{

using LoginTest = ProgramTest;

// What the journal lets each role use, control by control.
struct RoleCase {
    // The code as stored. The test pads it with spaces when typing it in.
    QString code;
    bool add, edit, remove, refresh, shifts, dayOff, picker, grid, references, timesheet;
};

TEST_F(LoginTest, EachCodeSwitchesOffWhatItsRoleMayNotUse)
{
    // Among these codes, the first leaves only the reports menu enabled, and the two numeric codes
    // enable every control.
    const RoleCase cases[] = {
        {"pekryl", false, false, false, false, false, false, false, false, false, false},
        {"fobelin", true, false, false, true, true, true, true, true, false, false},
        {"vurto", false, false, false, true, true, true, true, true, false, false},
        {"61730482", true, true, true, true, true, true, true, true, true, true},
        {"1189", true, true, true, true, true, true, true, true, true, true},
    };
    for (const RoleCase& c : cases) {
        // The old Program is destroyed before the next one is built, so two never exist at the
        // same time.
        program.reset();
        program =
            std::make_unique<Program>(QStringList{"shopclient", database.name(), "127.0.0.1"});
        bool shown = false;
        // Leading and trailing spaces are trimmed, so AccessCode must equal the bare code.
        logIn("  " + c.code + " ", [&](TForm1& j) {
            shown = true;
            EXPECT_EQ(j.AccessCode, c.code);
            // Shift 1 is the one selected right after login.
            EXPECT_EQ(j.CurrentSmena, 1);
            EXPECT_EQ(j.addButton->isEnabled(), c.add) << qPrintable(c.code);
            EXPECT_EQ(j.changeButton->isEnabled(), c.edit) << qPrintable(c.code);
            EXPECT_EQ(j.deleteButton->isEnabled(), c.remove) << qPrintable(c.code);
            EXPECT_EQ(j.refreshButton->isEnabled(), c.refresh) << qPrintable(c.code);
            for (QRadioButton* b : j.shiftButtons())
                EXPECT_EQ(b->isEnabled(), c.shifts) << qPrintable(c.code);
            EXPECT_EQ(j.dayOffBox->isEnabled(), c.dayOff) << qPrintable(c.code);
            EXPECT_EQ(j.datePicker->isEnabled(), c.picker) << qPrintable(c.code);
            EXPECT_EQ(j.recordsGrid->isEnabled(), c.grid) << qPrintable(c.code);
            EXPECT_EQ(j.referencesMenu->menuAction()->isEnabled(), c.references);
            EXPECT_EQ(j.timesheetAction->isEnabled(), c.timesheet);
            EXPECT_TRUE(j.reportsMenu->menuAction()->isEnabled());
            EXPECT_EQ(database.connection().isOpen(), true);
        });
        EXPECT_TRUE(shown) << qPrintable(c.code);
        EXPECT_TRUE(host.messages.empty()) << qPrintable(c.code);
        // Closing the journal closes the login, which ends the program.
        EXPECT_GE(host.endRequests, 1);
        // Reset so that the next case's check counts only its own end request.
        host.endRequests = 0;
    }
}

TEST_F(LoginTest, WrongEmptyOrMiscasedCodesAreRefusedAndMayBeTriedAgain)
{
    TForm1& journal = *forms().Form1;
    // A miscased code, an empty code, a blank code and one with a suffix. The blank one trims to
    // the same empty code as "".
    for (const QString& code :
         {QString("Fobelin"), QString(""), QString("   "), QString("fobelin1")}) {
        host.messages.clear();
        logIn(code);
        ASSERT_EQ(host.messages.size(), 1u) << qPrintable(code);
        EXPECT_EQ(host.messages[0].text, "Введены неверные данные.");
        EXPECT_EQ(host.messages[0].caption, "Ошибка");
        EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
        // AccessCode keeps the trimmed code even when that code is refused.
        EXPECT_EQ(journal.AccessCode, code.trimmed());
        EXPECT_TRUE(host.shown.empty());
    }
    // Refused attempts still leave Smena4's ok parameter set, and none of them requests an end.
    EXPECT_EQ(forms().DataModule6->Smena4.param("ok").toString(), "ta");
    EXPECT_EQ(host.endRequests, 0);
}

TEST_F(LoginTest, ActivationShowsTheBuildStampInTheCaption)
{
    // Zeroing the row makes the build stamp newer than the table. showLogin then writes the stamp
    // and shows it as date.time in the caption.
    database.exec("update accounts_dep.ver set d=0, t=0");
    forms().Form1->buildStampSource = [] { return BuildStamp{20221027, 44530}; };
    program->showLogin();
    EXPECT_EQ(forms().Form23->windowTitle(), "Авторизация (build: 20221027.44530)");
    EXPECT_EQ(database.scalar("select d || '.' || t from accounts_dep.ver"), "20221027.44530");
    EXPECT_TRUE(forms().Form23->loginButton->isDefault());
    EXPECT_EQ(forms().Form23->accessCodeEdit->echoMode(), QLineEdit::Password);
}

TEST_F(LoginTest, CancelEndsTheProgram)
{
    // Escape on the login window and the cancel button each add one end request. restart gives the
    // second try a fresh login window.
    QTest::keyClick(forms().Form23, Qt::Key_Escape);
    EXPECT_EQ(host.endRequests, 1);
    restart();
    forms().Form23->cancelButton->click();
    EXPECT_EQ(host.endRequests, 2);
}

} // namespace
