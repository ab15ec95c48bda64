#include "app/forms.h"
#include "app/program.h"
#include "scripted_host.h"

#include <gtest/gtest.h>

namespace
{

TEST(Startup, UnreachableServerShowsTheMessageAndEndsWithoutLogin)
{
    ScriptedHost host;
    // Nothing listens on this port's neighbour address; the port itself is fixed.
    Program program({"shopclient", "shopdb", "127.0.0.2"});
    EXPECT_FALSE(program.started());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Подключение к БД отсутсвует!!!");
    EXPECT_EQ(host.messages[0].caption, "Ошибка!");
    EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
    EXPECT_EQ(host.messages[0].buttons, ui::Ok);
    EXPECT_EQ(host.endRequests, 1);
    EXPECT_EQ(forms().Form23, nullptr);
}

TEST(Startup, WrongDatabaseShowsTheSameMessage)
{
    ScriptedHost host;
    Program program({"shopclient", "no_such_database_here", "127.0.0.1"});
    EXPECT_FALSE(program.started());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Подключение к БД отсутсвует!!!");
}

} // namespace
