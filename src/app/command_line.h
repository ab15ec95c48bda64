#pragma once

#include <QString>
#include <QStringList>

// The program's command line: the options --help and --version, and the two positional
// arguments (database name and server) that the start-up composes the connection from. It is
// read before anything else happens, so that asking for help touches no display and no
// database.
namespace command_line
{

struct Request {
    enum class Kind { Start, Help, Version, Refused };
    Kind kind = Kind::Start;
    // The program's name followed by the positional arguments exactly as typed, once checked:
    // what the start-up reads the database name and the server from.
    QStringList arguments;
    // What was wrong with a refused command line.
    QString problem;
};

// Reads the command line (the program's name first). Options may stand anywhere; "--" ends
// them, so that a database name starting with "-" can still be given. A database name or a
// server that could not be one is refused: nothing typed there reaches the connection.
Request parse(const QStringList& arguments);

// What the program prints instead of starting, and its exit status: 0 for help and version,
// 2 for a refused command line (printed to standard error).
struct Answer {
    int exitStatus = 0;
    QString output;
    QString errors;
};
Answer answer(const Request& request, const QString& programName);

} // namespace command_line
