// The program's start-up on the database with ten times the plant's history against the same on
// the demo database, alternately in one process: from creating the windows and opening the
// connection to the login window shown, and from the access code entered to the journal shown
// with its day loaded. Targets: each at most 1 s (median) on the large database and at most 1.2
// times the same on the demo database.
#include "app/forms.h"
#include "app/login_window.h"
#include "app/program.h"
#include "command_line.h"
#include "harness.h"
#include "journal/journal_window.h"
#include "window_host.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>
#include <stdexcept>

namespace
{

constexpr double targetMs = 1000;
constexpr double targetRatio = 1.2;

struct Session {
    double startupMs = 0;
    double loginMs = 0;
};

// One run of the program up to the journal: start-up, login window, access code, journal.
Session runSession(const QString& database)
{
    bench::WindowHost host;
    bool journalShown = false;
    host.onModal = [&](QDialog& window) {
        journalShown = dynamic_cast<TForm1*>(&window) != nullptr;
    };
    QElapsedTimer timer;
    timer.start();
    Program program({QStringLiteral("shopclient"), database, QStringLiteral("127.0.0.1")});
    if (!program.started())
        throw std::runtime_error("the program did not start on " + database.toStdString());
    program.showLogin();
    Session session;
    session.startupMs = double(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    TForm23& login = *forms().Form23;
    login.accessCodeEdit->setText(QStringLiteral("1189"));
    login.logIn();
    session.loginMs = double(timer.nsecsElapsed()) / 1e6;
    if (!journalShown)
        throw std::runtime_error("the login did not show the journal");
    return session;
}

void printAgainstTarget(const QString& what, const bench::Comparison& comparison)
{
    bench::printComparison(what + QStringLiteral(" on ") + bench::demoDatabase(),
                           what + QStringLiteral(" on ") + bench::historyDatabase(), comparison,
                           targetRatio);
    bench::printMedianTarget(what + QStringLiteral(" on ") + bench::historyDatabase(),
                             comparison.subject, targetMs);
}

int measure(int rounds)
{
    const int warmups = 2;
    bench::Comparison startup;
    bench::Comparison login;
    for (int round = 0; round < warmups + rounds; ++round) {
        for (const bool large : {round % 2 == 0, round % 2 != 0}) {
            const Session session =
                runSession(large ? bench::historyDatabase() : bench::demoDatabase());
            if (round < warmups)
                continue;
            (large ? startup.subject : startup.baseline).ms << session.startupMs;
            (large ? login.subject : login.baseline).ms << session.loginMs;
        }
    }
    std::printf("Start-up and login\n");
    printAgainstTarget(QStringLiteral("start-up to login"), startup);
    printAgainstTarget(QStringLiteral("login to journal"), login);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    return bench::runWindowBenchmark(
        argc, argv,
        "Start-up to the login window and login to the journal on $SHOP_BENCH_HISTORY_DB "
        "(default shopbench_plant10) against $SHOP_BENCH_DEMO_DB (default shopbench_demo).",
        measure);
}
