#pragma once

#include <QCommandLineParser>
#include <QDate>
#include <functional>

// Command-line pieces the benchmark programs share.
namespace bench
{

// The option's value as a whole number of at least 1, or the fallback when it
// is not given; raises std::invalid_argument for anything else.
int countOption(const QCommandLineParser& parser, const QString& name, int fallback);

// The option's day (YYYY-MM-DD) or month (YYYY-MM, as its first day); an
// invalid date when it is not given; raises std::invalid_argument for a bad one.
QDate dayOption(const QCommandLineParser& parser, const QString& name);
QDate monthOption(const QCommandLineParser& parser, const QString& name);

// Processes a benchmark program's command line: its description, --help, the program's own
// options and --rounds N, the measured rounds of each comparison. Answers the rounds, or
// `defaultRounds` when they are not given; the parser answers for the program's own options.
int processCommandLine(QCommandLineParser& parser, const QString& description,
                       const QList<QCommandLineOption>& options, int defaultRounds);

// Runs the body of a benchmark program and answers its exit code: a database
// or any other error is printed with the program's name and gives 2.
int runProgram(const std::function<int()>& body);

} // namespace bench
