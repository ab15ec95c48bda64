/*
 * Pins the exact connection string that connection_string builds: the driver, then DATABASE and
 * SERVER, then a fixed remainder of driver settings. fromArguments uses the second and third
 * arguments only when both are given; otherwise it falls back to shopdb on 127.0.0.1. Values are
 * inserted verbatim, including spaces and semicolons.
 */
#include "app/connection_string.h"

#include <gtest/gtest.h>

namespace
{

const QString fixedRemainder = QStringLiteral(
    ";PORT=5432;UID=sys;PWD=wxlmpto;SSLmode=allow;"
    "ReadOnly=0;Protocol=7.4;FakeOidIndex=0;ShowOidColumn=0;RowVersioning=0;ShowSystemTables=0;"
    "Fetch=100;UnknownSizes=0;MaxVarcharSize=255;MaxLongVarcharSize=8190;"
    "Debug=0;CommLog=0;UseDeclareFetch=0;TextAsLongVarchar=1;UnknownsAsLongVarchar=0;"
    "BoolsAsChar=1;Parse=0;ExtraSysTablePrefixes=;LFConversion=1;UpdatableCursors=1;"
    "TrueIsMinus1=0;BI=0;ByteaAsLongVarBinary=1;UseServerSidePrepare=1;LowerCaseIdentifier=0;"
    "D6=-101;OptionalErrors=0;XaOpt=1");

// Builds the expected string with the database and server between the driver and the fixed
// remainder.
QString expected(const QString& database, const QString& server)
{
    return "DRIVER={PostgreSQL UNICODE};DATABASE=" + database + ";SERVER=" + server +
           fixedRemainder;
}

TEST(ConnectionString, CommandLineCases)
{
    const struct {
        QStringList arguments;
        QString result;
    } cases[] = {
        {{"shopclient"}, expected("shopdb", "127.0.0.1")},
        {{"shopclient", "plant2"}, expected("shopdb", "127.0.0.1")},
        {{"shopclient", "plant2", "10.1.1.5"}, expected("plant2", "10.1.1.5")},
        {{"shopclient", "", "db.plant"}, expected("", "db.plant")},
        {{"shopclient", " plant 2 ", " host;x "}, expected(" plant 2 ", " host;x ")},
    };
    // The second case shows that a database given without a server is dropped: both values fall
    // back to the defaults, not just the server.
    for (const auto& c : cases)
        EXPECT_EQ(connection_string::fromArguments(c.arguments), c.result)
            << qPrintable(c.arguments.join('|'));
    // compose takes the two values directly. Only its ending is checked, to tie it to the same
    // remainder.
    EXPECT_TRUE(connection_string::compose("a", "b").endsWith("XaOpt=1"));
}

} // namespace
