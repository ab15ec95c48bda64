#include "app/command_line.h"
#include "app/program.h"
#include "platform/ui/conventions.h"
#include "platform/ui/guarded_application.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

int main(int argc, char** argv)
{
    // The command line is read first: help, the version or a wrong option need neither a
    // display nor the database.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const command_line::Request request = command_line::parse(arguments);
    if (request.kind != command_line::Request::Kind::Start) {
        const command_line::Answer answer =
            command_line::answer(request, QFileInfo(arguments.value(0)).fileName());
        std::fputs(answer.output.toLocal8Bit().constData(), stdout);
        std::fputs(answer.errors.toLocal8Bit().constData(), stderr);
        return answer.exitStatus;
    }

    ui::applyPlantConventions();
    // The toolkit sees the program's name only: every argument is the program's own.
    int toolkitArgc = 1;
    ui::GuardedApplication app(toolkitArgc, argv);
    app.setQuitOnLastWindowClosed(false);

    // Russian texts on the standard buttons of message boxes and dialogs.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);

    Program program(request.arguments);
    // A start that failed has told the user why; the exit status says so too.
    if (!program.started())
        return 1;
    // The login appears once the event loop runs, so that a version check
    // that ends the program at once is obeyed.
    QTimer::singleShot(0, &app, [&program] { program.showLogin(); });
    return app.exec();
}
