/*
 * Checks how command_line::parse turns an argument list into a Request and how
 * command_line::answer replies to it. Parse gives one of four kinds: Start, Help, Version or
 * Refused. Only a Start carries arguments on to the start-up. For each Start, the connection
 * string built from the parsed arguments is compared with one built from the expected list, so a
 * "--" separator must be gone before connection_string sees the list. A second table puts database
 * and server values after "--", so that the value check itself has to refuse them. The last test
 * checks the texts and exit statuses of the help, version and refusal answers.
 */
#include "app/command_line.h"
#include "app/connection_string.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

using command_line::Request;
using Kind = Request::Kind;

TEST(CommandLine, OptionsAreReadAndThePositionalArgumentsPassAsTyped)
{
    // Each case gives the raw argument list and the expected kind. The passed list is read only
    // for a Start and is left empty for the other kinds.
    const struct {
        QStringList arguments;
        Kind kind;
        QStringList passed; // what the start-up gets, for a start
    } cases[] = {
        {{"shopclient"}, Kind::Start, {"shopclient"}},
        {{"shopclient", "plant2"}, Kind::Start, {"shopclient", "plant2"}},
        {{"shopclient", "plant2", "10.1.1.5"}, Kind::Start, {"shopclient", "plant2", "10.1.1.5"}},
        {{"shopclient", "", "db.plant"}, Kind::Start, {"shopclient", "", "db.plant"}},
        {{"shopclient", "цех_2", "db-1.plant.local"},
         Kind::Start,
         {"shopclient", "цех_2", "db-1.plant.local"}},
        {{"shopclient", "plant2", "::1"}, Kind::Start, {"shopclient", "plant2", "::1"}},
        {{"shopclient", "plant2", "fe80::1:2"}, Kind::Start, {"shopclient", "plant2", "fe80::1:2"}},
        {{"shopclient", "--", "-plant", "db.plant"},
         Kind::Start,
         {"shopclient", "-plant", "db.plant"}},
        {{"shopclient", "--help"}, Kind::Help, {}},
        {{"shopclient", "-h"}, Kind::Help, {}},
        {{"shopclient", "-help"}, Kind::Help, {}},
        {{"shopclient", "-?"}, Kind::Help, {}},
        {{"shopclient", "plant2", "10.1.1.5", "--version"}, Kind::Version, {}},
        {{"shopclient", "-v"}, Kind::Version, {}},
        {{"shopclient", "--bogus", "plant2", "10.1.1.5"}, Kind::Refused, {}},
        {{"shopclient", "-platform", "offscreen"}, Kind::Refused, {}},
        {{"shopclient", "--help=yes"}, Kind::Refused, {}},
    };
    for (const auto& c : cases) {
        // Joining with '|' names the failing case in the output. An empty argument shows up as
        // "||", so the blank-database case stays recognisable.
        SCOPED_TRACE(c.arguments.join('|').toStdString());
        const Request request = command_line::parse(c.arguments);
        EXPECT_EQ(request.kind, c.kind);
        // Other kinds are checked here only for their kind. That refused requests carry no
        // arguments is checked in the next test.
        if (c.kind != Kind::Start)
            continue;
        EXPECT_EQ(request.arguments, c.passed);
        // Comparing the built strings, and not only the lists, shows what the "--" case yields.
        // Here "-plant" reaches connection_string as the database name, exactly as if "--" had not
        // been needed.
        EXPECT_EQ(connection_string::fromArguments(request.arguments),
                  connection_string::fromArguments(c.passed));
    }
}

// Whatever could add an option of its own to the connection string, or cannot be a database or
// a server, ends the program before anything is connected: status 2 and a Russian message.
TEST(CommandLine, HostileConnectionArgumentsAreRefused)
{
    // These two names mark the limit: 63 characters is accepted and 64 is refused.
    const QString overlongName = QString(64, 'a');
    const QString longestName = QString(63, 'a');
    // This host is 64 labels of "abc" joined by 63 dots, which makes 64*3 + 63 = 255 characters,
    // and it is expected to be refused.
    const QString overlongHost = QStringList(64, "abc").join('.');
    // A case with refused set to false must parse to a Start. Nothing else is checked for it.
    const struct {
        QString database;
        QString server;
        bool refused;
    } cases[] = {
        {"plant2;ConnSettings=drop table smena", "127.0.0.1", true},
        {"plant2", "127.0.0.1;ConnSettings=drop table smena", true},
        {"plant2;ConnSettings=x", "", true}, // a database given alone is checked too
        {"{plant}", "db", true},
        {"plant2", "{db}", true},
        {"plant=2", "db", true},
        {"plant2", "db=x", true},
        {" plant2", "db", true},
        {"plant 2", "db", true},
        {"plant2", "db host", true},
        {"plant2", "db\nhost", true},
        {"plant\t2", "db", true},
        {"plant2\x01", "db", true},
        {"plant2", "db\x7f", true},
        {"plant2", "'db'", true},
        {"plant2", "db/1", true},
        {"plant2", "-db", true},
        {"plant2", "db.", true},
        {"plant2", "[::1]", true},
        {"plant2", "fe80::1%eth0", true},
        {"plant2", "1:2:3:4:5:6:7:8:9", true},
        {"plant2", "1::2::3", true},
        {"plant2", "12345::1", true},
        {"plant2", "::ffff:10.0.0.256", true},
        {overlongName, "db", true},
        {QString(32, QChar(0x0436)), "db", true}, // 32 Cyrillic letters: 64 bytes
        {"plant2", overlongHost, true},
        {longestName, "db", false},
        {"plant_2$.test-copy", "10.0.0.15", false},
        {"plant2", "2001:db8:0:0:0:0:2:1", false},
        {"plant2", "::ffff:10.0.0.1", false},
        {"", "db", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.database + " | " + c.server).toStdString());
        // After "--" nothing is read as an option: the check itself must refuse.
        QStringList arguments{"shopclient", "--", c.database};
        // An empty server is not appended, so that case has a single positional value. An empty
        // database is still appended as an empty string.
        if (!c.server.isEmpty())
            arguments << c.server;
        const Request request = command_line::parse(arguments);
        if (!c.refused) {
            EXPECT_EQ(request.kind, Kind::Start);
            continue;
        }
        EXPECT_EQ(request.kind, Kind::Refused);
        EXPECT_TRUE(request.arguments.isEmpty());
        // The program name is passed in because the answer's messages quote it.
        const auto answer = command_line::answer(request, "shopclient");
        EXPECT_EQ(answer.exitStatus, 2);
        EXPECT_TRUE(answer.output.isEmpty());
        // The message must name the database name or the server, followed by a space, so the user
        // learns which of the two values was refused.
        EXPECT_TRUE(answer.errors.contains(QRegularExpression("(имя базы данных|сервер) ")))
            << answer.errors.toStdString();
    }
}

TEST(CommandLine, HelpVersionAndRefusalAnswerWithoutStarting)
{
    // Runs parse and then answer with "shopclient" as the program name, as the program itself
    // would.
    const auto answerTo = [](const QStringList& arguments) {
        return command_line::answer(command_line::parse(arguments), "shopclient");
    };

    const auto help = answerTo({"shopclient", "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.errors.isEmpty());
    // The help must hold both the Russian and the English usage line, and the default database and
    // server that connection_string falls back to.
    for (const char* part :
         {"Использование: shopclient [ИМЯ_БАЗЫ СЕРВЕР]", "Usage: shopclient [DATABASE SERVER]",
          "shopdb", "127.0.0.1", "--version"})
        EXPECT_TRUE(help.output.contains(part)) << part;

    const auto version = answerTo({"shopclient", "--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // The output must be exactly two lines: the name with a three-part version, then a line ending
    // in the build date and time. The final "\n$" demands a trailing newline, and "." cannot match
    // a newline, so neither line may wrap.
    EXPECT_TRUE(QRegularExpression(
                    R"(^shopclient \d+\.\d+\.\d+\n.*build \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\n$)")
                    .match(version.output)
                    .hasMatch())
        << version.output.toStdString();

    const auto refused = answerTo({"shopclient", "--bogus"});
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_TRUE(refused.output.isEmpty());
    // The refusal quotes the unknown option without its dashes, inside guillemets, and points the
    // user to the help option.
    EXPECT_TRUE(refused.errors.contains("«bogus»")) << refused.errors.toStdString();
    EXPECT_TRUE(refused.errors.contains("shopclient --help"));
}

} // namespace
