/*
 * Checks formatValue, which turns a value and an optional mask into the text a report shows, with
 * a comma as the decimal separator. Plain variants and db::Decimal values are both covered, each
 * case tracing one value through one mask.
 */
#include "platform/report/value_format.h"
#include "report_helpers.h"

#include <QDate>
#include <gtest/gtest.h>

namespace report
{
namespace
{

// One row of the table: the value, the mask it is formatted with (empty for none), and the exact
// text expected.
struct MaskCase {
    QVariant value;
    QString mask;
    QString expected;
};

TEST(ValueFormat, FormatsWithMasksInTheDefaultLocale)
{
    // The rows pin the edge cases: null and empty text give empty output, -0.001 rounds to 0,00
    // with no sign, "#0.00#" gives 1,20 for 1.2 and 1,235 for 1.2345, and text that is no number
    // passes through unchanged.
    const MaskCase cases[] = {
        {QVariant(), "#0.00", ""},
        {QString(), "#0.00", ""},
        {1234567.891, "#0.00", "1234567,89"},
        {2.675, "#0.00", "2,68"},
        {-2.675, "#0.00", "-2,68"},
        {-0.001, "#0.00", "0,00"},
        {12, "#0", "12"},
        {12.5, "#0", "13"},
        {0.5, "#0.000", "0,500"},
        {1.2, "#0.00#", "1,20"},
        {1.2345, "#0.00#", "1,235"},
        {QString("12.5"), "#0.00", "12,50"},
        {QString("Иванов"), "#0.00", "Иванов"},
        {12.5, "", "12,5"},
        {0.1 + 0.2, "", "0,3"},
        {qlonglong(1234567), "", "1234567"},
        {QDate(2021, 2, 1), "", "01.02.2021"},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(formatValue(c.value, c.mask), c.expected)
            << c.value.toString().toStdString() << " with mask " << c.mask.toStdString();
}

// A Decimal is rounded on its own decimal digits, so 9374.215 gives 9374,22. With no mask its
// trailing zeros go, so 12.50 shows as 12,5.
TEST(ValueFormat, FormatsDecimalsOnTheirOwnDigits)
{
    const auto decimal = [](const char* text) { return *db::Decimal::parse(QString(text)); };
    EXPECT_EQ(formatValue(decimal("9374.215"), "#0.00"), "9374,22");
    EXPECT_EQ(formatValue(decimal("10"), "#0.00"), "10,00");
    EXPECT_EQ(formatValue(decimal("90019.67")), "90019,67");
    EXPECT_EQ(formatValue(decimal("12.50")), "12,5");
    EXPECT_EQ(formatValue(decimal("-3")), "-3");
}

} // namespace
} // namespace report
