#include "app/login_window.h"

#include "app/access_roles.h"
#include "app/data_module.h"
#include "app/forms.h"
#include "journal/journal_window.h"
#include "platform/ui/guard.h"

#include <QCloseEvent>
#include <QHBoxLayout>

TForm23::TForm23(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Авторизация"));
    Edit1 = new QLineEdit;
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    Button1 = new QPushButton(QStringLiteral("Вход"));
    Button2 = new QPushButton(QStringLiteral("Отмена"));
    Button1->setDefault(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Edit1, 1);
    layout->addWidget(Button1);
    layout->addWidget(Button2);
    setFixedSize(330, 44);

    Timer1.setInterval(5000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [] { ui::host().endProgram(); });
    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &TForm23::close);
}

void TForm23::FormActivate()
{
    TForm1& journal = *forms().Form1;
    journal.CheckVersion();
    setWindowTitle(
        QStringLiteral("Авторизация (build: %1.%2)").arg(journal.BuildDate).arg(journal.BuildTime));
}

void TForm23::Button1Click()
{
    TForm1& journal = *forms().Form1;
    const QString code = Edit1->text().trimmed();
    journal.CurrentSmena = 1;
    journal.AccessCode = code;
    TDataModule6& dm = *forms().DataModule6;
    for (int shift = 1; shift <= 4; ++shift)
        dm.smenaQuery(shift).setParam(QStringLiteral("ok"), QStringLiteral("ta"));

    const std::optional<Role> role = roleOfAccessCode(code);
    if (!role) {
        ui::showError(QStringLiteral("Введены неверные данные."));
        return;
    }
    applyRole(*role, forms());
    hide();
    ui::host().showModal(journal);
    close();
}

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
