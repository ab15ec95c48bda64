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
    const struct {
        QStringList arguments;
        Kind kind;
        QStringList passed; // what the start-up gets, for a start
    } cases[] = {
        {{"shopclient"}, Kind::Start, {"shopclient"}},
        {{"shopclient", "plant2"}, Kind::Start, {"shopclient", "plant2"}},
        {{"shopclient", "plant2", "10.1.1.5"}, Kind::Start, {"shopclient", "plant2", "10.1.1.5"}},
        {{"shopclient", "", "db.plant"}, Kind::Start, {"shopclient", "", "db.plant"}},
        {{"shopclient", " plant 2 ", " host;x "},
         Kind::Start,
         {"shopclient", " plant 2 ", " host;x "}},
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
        SCOPED_TRACE(c.arguments.join('|').toStdString());
        const Request request = command_line::parse(c.arguments);
        EXPECT_EQ(request.kind, c.kind);
        if (c.kind != Kind::Start)
            continue;
        EXPECT_EQ(request.arguments, c.passed);
        EXPECT_EQ(connection_string::fromArguments(request.arguments),
                  connection_string::fromArguments(c.passed));
    }
}

TEST(CommandLine, HelpVersionAndRefusalAnswerWithoutStarting)
{
    const auto answerTo = [](const QStringList& arguments) {
        return command_line::answer(command_line::parse(arguments), "shopclient");
    };

    const auto help = answerTo({"shopclient", "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.errors.isEmpty());
    for (const char* part :
         {"Использование: shopclient [ИМЯ_БАЗЫ СЕРВЕР]", "Usage: shopclient [DATABASE SERVER]",
          "shopdb", "127.0.0.1", "--version"})
        EXPECT_TRUE(help.output.contains(part)) << part;

    const auto version = answerTo({"shopclient", "--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_TRUE(QRegularExpression(
                    R"(^shopclient \d+\.\d+\.\d+\n.*build \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\n$)")
                    .match(version.output)
                    .hasMatch())
        << version.output.toStdString();

    const auto refused = answerTo({"shopclient", "--bogus"});
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_TRUE(refused.output.isEmpty());
    EXPECT_TRUE(refused.errors.contains("«bogus»")) << refused.errors.toStdString();
    EXPECT_TRUE(refused.errors.contains("shopclient --help"));
}

} // namespace
