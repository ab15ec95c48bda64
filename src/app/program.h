#pragma once

#include <QStringList>
#include <memory>

class TDataModule6;
class TForm1;
class TForm23;

// The program's start-up: every window and the data module created once, in
// a fixed order, with the connection opened from the command line or the
// built-in defaults. Owns them all for the whole run.
class Program {
public:
    explicit Program(const QStringList& arguments);
    ~Program();

    // False when the connection could not be opened: the message has been
    // shown and the program is to end without a login.
    bool started() const { return started_; }

    // Shows the login window, the program's main window.
    void showLogin();

private:
    bool openConnection(const QStringList& arguments);

    std::unique_ptr<TDataModule6> dataModule_;
    std::unique_ptr<TForm1> journal_;
    std::unique_ptr<TForm23> login_;
    bool started_ = false;
};
