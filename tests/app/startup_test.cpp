#include "app/forms.h"
#include "app/program.h"
#include "scripted_host.h"

#include <gtest/gtest.h>

namespace
{

// A server that is not there (nothing listens on this loopback neighbour) and a
// database that does not exist: the message, then the end, and no login.
TEST(Startup, AFailedConnectionShowsTheMessageAndEndsWithoutLogin)
{
    const QStringList arguments[] = {{"shopclient", "shopdb", "127.0.0.2"},
                                     {"shopclient", "no_such_database_here", "127.0.0.1"}};
    for (const QStringList& args : arguments) {
        ScriptedHost host;
        Program program(args);
        EXPECT_FALSE(program.started()) << qPrintable(args.join(' '));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Подключение к БД отсутсвует!!!");
        EXPECT_EQ(host.messages[0].caption, "Ошибка!");
        EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
        EXPECT_EQ(host.messages[0].buttons, ui::Ok);
        EXPECT_EQ(host.endRequests, 1);
        EXPECT_EQ(forms().Form23, nullptr);
    }
}

} // namespace
