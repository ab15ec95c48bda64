/*
 * Parses the benchmarks' shared command-line options. Counts must be whole numbers of at least 1;
 * dates are given as ISO days or months. `processCommandLine` registers the options and
 * `--rounds`, then processes the arguments, so options are read only after it has run.
 * `runProgram` turns errors into a printed message and exit code 2.
 */
#include "command_line.h"

#include "platform/db/error.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

namespace bench
{

namespace
{

QDate dateOption(const QCommandLineParser& parser, const QString& name, const QString& suffix,
                 const char* form)
{
    if (!parser.isSet(name))
        return {};
    // The suffix turns a YYYY-MM value into the first day of that month. A missing option yields
    // an invalid date rather than an error.
    const QDate date = QDate::fromString(parser.value(name) + suffix, Qt::ISODate);
    if (!date.isValid())
        throw std::invalid_argument("--" + name.toStdString() + " needs " + form);
    return date;
}

} // namespace

int countOption(const QCommandLineParser& parser, const QString& name, int fallback)
{
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    // Text that is not a number, and zero or negative counts, are all rejected.
    if (!ok || value < 1)
        throw std::invalid_argument("--" + name.toStdString() + " needs a whole number above 0");
    return value;
}

QDate dayOption(const QCommandLineParser& parser, const QString& name)
{
    return dateOption(parser, name, {}, "a day, YYYY-MM-DD");
}

QDate monthOption(const QCommandLineParser& parser, const QString& name)
{
    return dateOption(parser, name, QStringLiteral("-01"), "a month, YYYY-MM");
}

int processCommandLine(QCommandLineParser& parser, const QString& description,
                       const QList<QCommandLineOption>& options, int defaultRounds)
{
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addOptions(options);
    parser.addOption({QStringLiteral("rounds"),
                      QStringLiteral("measured rounds (default %1)").arg(defaultRounds),
                      QStringLiteral("n")});
    // Qt's `process` handles `--help` and unknown options by exiting itself.
    parser.process(*QCoreApplication::instance());
    return countOption(parser, QStringLiteral("rounds"), defaultRounds);
}

int runProgram(const std::function<int()>& body)
{
    const QString program = QCoreApplication::applicationName();
    try {
        return body();
    } catch (const db::Error& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(error.message()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), error.what());
    }
    // Reached only after an error has been caught and printed.
    return 2;
}

} // namespace bench
