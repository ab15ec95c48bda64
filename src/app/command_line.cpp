/*
 * Turns the raw argument list into a Request, and a Request into an Answer. parse lets Qt's parser
 * pick out the help and version switches. Only for a plain start does it hand the first two
 * positional arguments to connection_arguments::refusal. answer maps help, version and refusal to
 * text and an exit status, and leaves Start to the caller. A parse failure is refused before
 * either switch is looked at, and help wins over version. The help text is built from the
 * connection defaults, so it names what the program falls back to.
 */
#include "app/command_line.h"

#include "app/connection_arguments.h"
#include "app/connection_string.h"
#include "build_stamp_values.h"

#include <QCommandLineParser>

namespace command_line
{

namespace
{

// With single-dash words read as long options, "-?", "--?", "-h" and "--help" all ask for help.
const QCommandLineOption helpOption(QStringList{"h", "help", "?"});
const QCommandLineOption versionOption(QStringList{"v", "version"});

// %1 is the program name, %2 the default database and %3 the default server; the three-string arg
// fills them in one pass, so a "%" inside a name is not substituted again.
QString helpText(const QString& program)
{
    const QString database = QString::fromLatin1(connection_string::defaultDatabase);
    const QString server = QString::fromLatin1(connection_string::defaultServer);
    return QStringLiteral(
               "Использование: %1 [ИМЯ_БАЗЫ СЕРВЕР]\n"
               "Учёт сдельной работы цеха: журнал смен, справочники, табель, отчёты.\n"
               "Без аргументов программа подключается к базе %2 на сервере %3 (порт 5432).\n"
               "  ИМЯ_БАЗЫ  база данных PostgreSQL\n"
               "  СЕРВЕР    имя или адрес сервера базы данных\n"
               "Имя базы без сервера не учитывается: тогда тоже берётся %2 на %3.\n"
               "\n"
               "Usage: %1 [DATABASE SERVER]\n"
               "Piece-work accounting of the shop: shift journal, reference books, time sheet, "
               "reports.\n"
               "Without arguments the program connects to the database %2 on the server %3 "
               "(port 5432).\n"
               "  DATABASE  the PostgreSQL database\n"
               "  SERVER    host name or address of the database server\n"
               "A database name without a server is ignored: %2 on %3 is used then.\n"
               "\n"
               "Параметры / options:\n"
               "  -h, --help     эта справка / this help\n"
               "  -v, --version  версия и время сборки / version and build stamp\n")
        .arg(program, database, server);
}

// The version and build stamp come from macros in build_stamp_values.h; being wrapped in
// QStringLiteral, each must be a string literal.
QString versionText(const QString& program)
{
    return QStringLiteral("%1 %2\nсборка / build %3 %4\n")
        .arg(program, QStringLiteral(SHOP_VERSION), QStringLiteral(SHOP_BUILD_DATE),
             QStringLiteral(SHOP_BUILD_TIME));
}

} // namespace

Request parse(const QStringList& arguments)
{
    // parse is used rather than process, so Qt prints nothing and does not exit; every outcome
    // goes back through the Request.
    QCommandLineParser parser;
    // "-help" is the option "help", not the letters h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    Request request;
    // For an unknown option the first one is named without its dashes, e.g. "--verbose" gives
    // «verbose»; any other failure, such as a missing value, keeps Qt's own error text.
    if (!parser.parse(arguments)) {
        request.kind = Request::Kind::Refused;
        const QStringList unknown = parser.unknownOptionNames();
        request.problem =
            unknown.isEmpty()
                ? parser.errorText()
                : QStringLiteral("неизвестный параметр «%1» (unknown option)").arg(unknown.first());
        return request;
    }
    // Help is checked first, so "-h -v" answers with help only.
    if (parser.isSet(helpOption))
        request.kind = Request::Kind::Help;
    else if (parser.isSet(versionOption))
        request.kind = Request::Kind::Version;
    const QStringList positional = parser.positionalArguments();
    // Positional arguments are checked only for a start, so help or version is answered even when
    // odd positional arguments follow.
    if (request.kind == Request::Kind::Start) {
        // value(i) gives an empty string when fewer arguments were typed, so a bare command line
        // passes: an empty database name and an empty server are both accepted.
        request.problem = connection_arguments::refusal(positional.value(0), positional.value(1));
        if (!request.problem.isEmpty()) {
            request.kind = Request::Kind::Refused;
            return request;
        }
    }
    // Rebuilt from the program name and the positional arguments alone, so options and "--" never
    // reach the start-up; e.g. "shop -- -db host" gives {"shop", "-db", "host"}.
    request.arguments = QStringList{arguments.value(0)} + positional;
    return request;
}

// Start falls out of the switch to a default Answer (status 0, no text), which the caller takes as
// leave to start; a refusal goes to errors with status 2 and a pointer to --help.
Answer answer(const Request& request, const QString& programName)
{
    switch (request.kind) {
    case Request::Kind::Help:
        return {0, helpText(programName), {}};
    case Request::Kind::Version:
        return {0, versionText(programName), {}};
    case Request::Kind::Refused:
        return {2,
                {},
                QStringLiteral("%1: %2\nСправка / help: %1 --help\n")
                    .arg(programName, request.problem)};
    case Request::Kind::Start:
        break;
    }
    return {};
}

} // namespace command_line
