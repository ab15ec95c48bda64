/*
 * The login dialog, which is also the program's main window. logIn resets the journal to shift 1
 * and stores the code before looking up the role. Only a known code goes on to apply the role to
 * the windows, tag the connection with the role's name, offer the record-history command and show
 * the journal modally. The dialog then closes, and closing it by any route ends the program.
 */
#include "app/login_window.h"

#include "app/access_roles.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "app/session_identity.h"
#include "journal/journal_window.h"
#include "journal/record_history_window.h"
#include "platform/ui/guard.h"

#include <QCloseEvent>
#include <QHBoxLayout>

TForm23::TForm23(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Авторизация"));
    accessCodeEdit = new QLineEdit;
    accessCodeEdit->setEchoMode(QLineEdit::Password);
    accessCodeEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    loginButton = new QPushButton(QStringLiteral("Вход"));
    cancelButton = new QPushButton(QStringLiteral("Отмена"));
    loginButton->setDefault(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(accessCodeEdit, 1);
    layout->addWidget(loginButton);
    layout->addWidget(cancelButton);
    setFixedSize(330, 44);

    shutdownTimer.setInterval(5000);
    shutdownTimer.setSingleShot(true);
    connect(&shutdownTimer, &QTimer::timeout, this, [] { ui::host().endProgram(); });
    ui::connectGuarded(loginButton, &QPushButton::clicked, this, [this] { logIn(); });
    connect(cancelButton, &QPushButton::clicked, this, &TForm23::close);
}

void TForm23::FormActivate()
{
    TForm1& journal = *forms().Form1;
    journal.CheckVersion();
    setWindowTitle(
        QStringLiteral("Авторизация (build: %1.%2)").arg(journal.BuildDate).arg(journal.BuildTime));
}

void TForm23::logIn()
{
    TForm1& journal = *forms().Form1;
    const QString code = accessCodeEdit->text().trimmed();
    // The shift, the access code and the ok parameter are set before the code is checked, so a
    // refused code still leaves them changed.
    journal.CurrentSmena = 1;
    journal.AccessCode = code;
    TDataModule6& dm = *forms().DataModule6;
    for (int shift = 1; shift <= 4; ++shift)
        dm.smenaQuery(shift).setParam(QStringLiteral("ok"), QStringLiteral("ta"));

    const std::optional<Role> role = roleOfAccessCode(code);
    if (!role) {
        ui::showError(QStringLiteral("Введены неверные данные."));
        // A wrong code keeps the dialog open for another try.
        return;
    }
    applyRole(*role, forms());
    session_identity::setRole(dm.ADO_DB, roleName(*role));
    journal::RecordHistoryWindow::offerCommand(*journal.recordHistoryAction, dm.ADO_DB);
    hide();
    // showModal returns once the journal closes; the close that follows then ends the program
    // through closeEvent.
    ui::host().showModal(journal);
    close();
}

// Escape arrives here; sending it through close makes it end the program like the cancel button.
void TForm23::reject()
{
    close();
}

void TForm23::closeEvent(QCloseEvent* event)
{
    // The main window: its closing ends the program.
    event->accept();
    ui::host().endProgram();
}
