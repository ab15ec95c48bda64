/*
 * Tests RowFilter. Its parse reads filter text of field=value and field like 'pattern' terms
 * joined by and, and its startsWith builds a literal prefix match. The matches helper adapts a
 * QVariantMap to the callback the filter calls for each field it needs. Anything parse cannot read
 * must raise db::Error.
 */
#include "platform/db/error.h"
#include "platform/db/row_filter.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace
{

bool matches(const db::RowFilter& filter, const QVariantMap& row)
{
    // The callback returns false for a field the row lacks, and otherwise writes the field's value
    // into the out parameter and returns true.
    return filter.matches([&](const QString& field, QVariant& value) {
        if (!row.contains(field))
            return false;
        value = row.value(field);
        return true;
    });
}

// like ignores case, Cyrillic included. A doubled quote inside the pattern stands for one quote,
// and empty filter text matches every row.
TEST(RowFilter, FormsTheWindowsUse)
{
    const QVariantMap ivanov{{"fio", QStringLiteral("Иванов И.И.")}, {"naimen", 0}, {"id", 7}};
    const QVariantMap oneil{{"fio", QStringLiteral("O'Neil")}, {"naimen", 1}, {"id", 12}};
    const struct {
        const char* text;
        bool ivanov;
        bool oneil;
    } cases[] = {
        {"naimen=0", true, false},
        {"naimen=1", false, true},
        {"id=12", false, true},
        {"fio like 'Ив%'", true, false},
        {"fio like 'иВ%'", true, false},
        {"fio like 'o''n%'", false, true},
        {"fio like '%'", true, true},
        {"naimen=0 and fio like 'И%'", true, false},
        {"", true, true},
    };
    for (const auto& c : cases) {
        const db::RowFilter filter = db::RowFilter::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(matches(filter, ivanov), c.ivanov) << c.text;
        EXPECT_EQ(matches(filter, oneil), c.oneil) << c.text;
    }
}

// The prefix is compared ignoring case, and % and _ are ordinary characters here. Blanks count
// too, so two spaces do not match a name starting with a letter.
TEST(RowFilter, PrefixTakesEveryTypedCharacterLiterally)
{
    const QVariantMap row{{"fio", QStringLiteral("Д'Артаньян 100%_")}};
    const struct {
        const char* prefix;
        bool matches;
    } cases[] = {
        {"д'а", true}, {"Д'АРТАНЬЯН 100%_", true},
        {"", true},    {"  ", false}, // blanks are searched for too
        {"Д_", false},                // no wildcards
        {"%", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matches(db::RowFilter::startsWith("fio", QString::fromUtf8(c.prefix)), row),
                  c.matches)
            << c.prefix;
}

TEST(RowFilter, UnreadableTextIsAnError)
{
    // An unclosed quote, a missing operand on either side, an unknown operator and the unsupported
    // or are all rejected.
    for (const char* text : {"fio like 'open", "id=", "= 3", "fio ~ 'x'", "id=1 or id=2"})
        EXPECT_THROW(db::RowFilter::parse(QString::fromUtf8(text)), db::Error) << text;
}

} // namespace
