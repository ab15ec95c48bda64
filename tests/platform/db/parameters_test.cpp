/*
 * Tests three things. parseParameters turns named :name markers into positional ? markers and
 * lists the names in bind order, with repeats. Parameters matches declared names and converts
 * values to their declared types. The SQL text helpers join lines and quote literals. Markers
 * inside quotes and comments, and :: casts, must pass through unchanged.
 */
#include "platform/db/parameters.h"
#include "platform/db/sql_text.h"

#include <gtest/gtest.h>

namespace
{

// The statement given, the text expected after parsing, and the names in the order their ? markers
// appear.
struct ParseCase {
    const char* statement;
    const char* text;
    QStringList names;
};

TEST(Parameters, NamedMarkersBecomePositionalAndEverythingElseStays)
{
    // A double colon is a cast, not a marker, but a marker followed by ::integer still becomes ?.
    // A name used twice binds twice, and Cyrillic names are accepted.
    const ParseCase cases[] = {
        {"select * from t where data=:data and ok!=:ok",
         "select * from t where data=? and ok!=?",
         {"data", "ok"}},
        {"select round(massa::numeric, 5) from t", "select round(massa::numeric, 5) from t", {}},
        {"select s_code::t_integer, :id::integer", "select s_code::t_integer, ?::integer", {"id"}},
        {"select ':no', \":no\" -- :no\n, /* :no */ :yes",
         "select ':no', \":no\" -- :no\n, /* :no */ ?",
         {"yes"}},
        {"select 'it''s :no' || :a, :a", "select 'it''s :no' || ?, ?", {"a", "a"}},
        {"select :год", "select ?", {"год"}},
    };
    for (const ParseCase& c : cases) {
        const db::ParsedStatement parsed = db::parseParameters(QString::fromUtf8(c.statement));
        EXPECT_EQ(parsed.text, QString::fromUtf8(c.text)) << c.statement;
        EXPECT_EQ(parsed.bindOrder, c.names) << c.statement;
    }
}

// "DATA" declares the name reset as "data", so lookup ignores case. A QDate bound as DateTime
// becomes midnight of that day, and the text "42" bound as Integer becomes an int.
TEST(Parameters, ValuesAreBoundInTheirDeclaredType)
{
    db::Parameters params;
    params.resetNames({"data", "n"});
    params.declare("DATA", db::ParamType::DateTime);
    params.declare("n", db::ParamType::Integer);
    params.setValue("data", QDate(2021, 3, 5));
    params.setValue("n", QStringLiteral("42"));
    EXPECT_EQ(params.boundValue("data").toDateTime(), QDateTime(QDate(2021, 3, 5), QTime(0, 0)));
    EXPECT_EQ(params.boundValue("n").typeId(), QMetaType::Int);
    EXPECT_THROW(params.setValue("missing", 1), std::exception);
}

TEST(SqlText, LinesEndWithCrLfAndTypedTextIsQuotedSafely)
{
    // Every line, the last included, ends with CR LF. quoteText doubles single quotes so typed
    // text stays within one SQL literal.
    EXPECT_EQ(db::joinLines({"select 1 ", "from t"}), QStringLiteral("select 1 \r\nfrom t\r\n"));
    EXPECT_EQ(db::quoteText(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
    EXPECT_EQ(db::quoteText(QStringLiteral("Д'Артаньян'; drop table x; --")),
              QStringLiteral("'Д''Артаньян''; drop table x; --'"));
    EXPECT_EQ(db::dateText(QDate(2021, 2, 1)), QStringLiteral("01.02.2021"));
}

} // namespace
