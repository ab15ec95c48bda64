#include "app/program.h"
#include "platform/ui/conventions.h"
#include "platform/ui/guarded_application.h"

#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

int main(int argc, char** argv)
{
    ui::applyPlantConventions();
    ui::GuardedApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    // Russian texts on the standard buttons of message boxes and dialogs.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);

    Program program(app.arguments());
    if (!program.started())
        return 0;
    // The login appears once the event loop runs, so that a version check
    // that ends the program at once is obeyed.
    QTimer::singleShot(0, &app, [&program] { program.showLogin(); });
    return app.exec();
}
