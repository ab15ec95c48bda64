#pragma once

#include <QStringList>
#include <memory>
#include <vector>

class QObject;
class TDataModule6;

// The program's start-up: every window and the data module created once, in
// a fixed order, with the connection opened from the command line or the
// built-in defaults. Owns them all for the whole run.
class Program
{
public:
    explicit Program(const QStringList& arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False when the connection could not be opened or a window could not be
    // made: the message has been shown and the program is to end without a login.
    bool started() const { return started_; }

    // Shows the login window, the program's main window.
    void showLogin();

private:
    bool openConnection(const QStringList& arguments);
    void createWindows();

    // Creates a window, records it in the registry and keeps it.
    template <typename Window> void create(Window*& slot)
    {
        auto window = std::make_unique<Window>();
        slot = window.get();
        windows_.push_back(std::move(window));
    }

    std::unique_ptr<TDataModule6> dataModule_;
    std::vector<std::unique_ptr<QObject>> windows_; // in creation order
    bool started_ = false;
};
