#pragma once

#include "platform/ui/host.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The login: an access code chooses the role, switches off what the role may
// not use and shows the journal. It is the program's main window.
class TForm23 : public QDialog, public ui::Activatable
{
    Q_OBJECT

public:
    explicit TForm23(QWidget* parent = nullptr);

    // Runs the version check and shows the build stamp in the caption.
    void FormActivate() override;

    void logIn();

    QLineEdit* accessCodeEdit;
    QPushButton* loginButton;  // "Вход"
    QPushButton* cancelButton; // "Отмена"
    // Ends the program 5 s after the version check finds it too old.
    QTimer shutdownTimer;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};
