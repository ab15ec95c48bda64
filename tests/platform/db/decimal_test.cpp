/*
 * Tests a fixed-point decimal type that holds eight fractional digits. It covers parsing text,
 * converting doubles through their fifteen-significant-digit text, and reading values a database
 * driver hands over as QVariant. It also covers rounding half away from zero, exact sums and
 * products, and formatting through a number mask. The dec helper turns a literal into a Decimal or
 * throws, which keeps the case tables short. Each table-driven test prints the failing input, and
 * results outside the range are expected to raise db::Error rather than wrap.
 */
#include "platform/db/decimal.h"
#include "platform/db/error.h"
#include "platform/db/number_mask.h"

#include <gtest/gtest.h>

namespace
{

using db::Decimal;

// Throws std::invalid_argument on unparsable text, so a mistyped literal in a case table fails the
// test at once instead of dereferencing an empty optional.
Decimal dec(const char* text)
{
    const auto value = Decimal::parse(QString::fromUtf8(text));
    if (!value)
        throw std::invalid_argument(text);
    return *value;
}

TEST(Decimal, ReadsNumberTextsExactly)
{
    const struct {
        const char* text;
        // The expected canonical text has trailing zeros dropped and a point as separator, even
        // when the input used a comma or an exponent.
        const char* exact; // nullptr: not a number
    } cases[] = {
        {"12.5", "12.5"},
        {"12,50", "12.5"},
        {" -0.335 ", "-0.335"},
        {"+7", "7"},
        {"0012.000", "12"},
        {".5", "0.5"},
        {"1e-3", "0.001"},
        {"1.5E+2", "150"},
        {"9374.21500000000e0", "9374.215"},
        {"92233720368.54775807", "92233720368.54775807"},
        // Beyond the eighth decimal the first digit dropped rounds half up.
        {"0.000000005", "0.00000001"},
        {"-0.000000005", "-0.00000001"},
        {"0.0000000049", "0"},
        {"1e-400", "0"},
        {"0e999", "0"},
        {"", nullptr},
        {"-", nullptr},
        {"abc", nullptr},
        {"1.2.3", nullptr},
        {"12a", nullptr},
        {"1e", nullptr},
        {"--1", nullptr},
        {"1 000", nullptr},
        {"١٢", nullptr},
    };
    for (const auto& c : cases) {
        const auto value = Decimal::parse(QString::fromUtf8(c.text));
        // ASSERT stops at the first case whose accept-or-reject outcome is wrong, so the value is
        // never dereferenced when parse returned nothing.
        ASSERT_EQ(value.has_value(), c.exact != nullptr) << c.text;
        if (value) {
            EXPECT_EQ(value->toString(), c.exact) << c.text;
        }
    }
}

// The double is read through fifteen significant digits, which drops binary noise: 0.1 + 0.2 is
// 0.30000000000000004, whose fifteen-digit text is 0.300000000000000, read as 0.3.
TEST(Decimal, ReadsADoubleThroughItsFifteenDigitText)
{
    const struct {
        double value;
        const char* exact;
    } cases[] = {
        {9374.215, "9374.215"}, // 9374.2149999999994543 in binary
        {0.1 + 0.2, "0.3"},
        {0.335, "0.335"},
        {1.53 * 2, "3.06"},
        {-2.675, "-2.675"},
        {1e-5, "0.00001"},
        {90019.67, "90019.67"},
        {-0.0, "0"},
        {1234567.891, "1234567.891"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.value).toString(), c.exact) << c.value;
    // Values outside the range, including infinity, raise db::Error instead of being clamped.
    EXPECT_THROW(Decimal::fromDouble(1e11), db::Error);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity()), db::Error);
}

TEST(Decimal, TakesWhatADriverDelivers)
{
    // A null QVariant, a null typed double, an empty string and non-numeric text all give an empty
    // optional, never zero.
    EXPECT_FALSE(Decimal::fromVariant(QVariant()));
    EXPECT_FALSE(Decimal::fromVariant(QVariant(QMetaType::fromType<double>())));
    EXPECT_FALSE(Decimal::fromVariant(QString()));
    EXPECT_FALSE(Decimal::fromVariant(QStringLiteral("Иванов")));
    EXPECT_EQ(Decimal::fromVariant(QStringLiteral("12,5"))->toString(), "12.5");
    EXPECT_EQ(Decimal::fromVariant(7)->toString(), "7");
    EXPECT_EQ(Decimal::fromVariant(qlonglong(-90000000000))->toString(), "-90000000000");
    EXPECT_EQ(Decimal::fromVariant(9374.215)->toString(), "9374.215");
    EXPECT_EQ(Decimal::fromVariant(qulonglong(3))->toString(), "3");
    // An unsigned value this large is outside the range and must throw rather than turn negative.
    EXPECT_THROW(Decimal::fromVariant(qulonglong(1) << 63), db::Error);
}

// Halves round away from zero: 4.355 to two decimals gives 4.36 and -0.335 gives -0.34, while
// -0.001 gives 0 with no minus sign.
TEST(Decimal, RoundsHalfAwayFromZeroAsNumericRoundDoes)
{
    const struct {
        Decimal value;
        int decimals;
        const char* exact;
    } cases[] = {
        {dec("9374.215"), 2, "9374.22"},
        {Decimal::fromDouble(9374.215), 2, "9374.22"},
        {dec("9374.2149"), 2, "9374.21"},
        {dec("0.335") * Decimal::fromInteger(2), 2, "0.67"},
        {dec("0.335") * Decimal::fromInteger(13), 2, "4.36"}, // 4.355
        {dec("-0.335"), 2, "-0.34"},
        {dec("-0.334"), 2, "-0.33"},
        {dec("2.5"), 0, "3"},
        {dec("-2.5"), 0, "-3"},
        {dec("0.004999"), 2, "0"},
        {dec("-0.001"), 2, "0"},
        {dec("1.23456789"), 8, "1.23456789"},
        {dec("0.5"), 0, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.rounded(c.decimals).toString(), c.exact)
            << c.value.toString().toStdString() << " to " << c.decimals;
    // The type keeps only eight decimals, so asking for nine is an error.
    EXPECT_THROW(dec("1").rounded(9), db::Error);
}

TEST(Decimal, SumsAndProductsStayExact)
{
    Decimal kopecks;
    Decimal tenths;
    for (int i = 0; i < 100'000; ++i) {
        // Adding 0.01 a hundred thousand times gives exactly 1000, where a double sum would drift.
        kopecks += dec("0.01");
        // fromDouble(0.1) is exactly 0.1 after the fifteen-digit read, so this sum is exactly
        // 10000 as well.
        tenths += Decimal::fromDouble(0.1);
    }
    EXPECT_EQ(kopecks.toString(), "1000");
    EXPECT_EQ(tenths.toString(), "10000");
    EXPECT_EQ((dec("3.33") + dec("3.33") + dec("3.33")).toString(2), "9.99");
    EXPECT_EQ((dec("10") - dec("12.5")).toString(), "-2.5");
    EXPECT_EQ((dec("1.0201") * dec("12.5")).toString(), "12.75125");
    EXPECT_EQ((dec("-1.5") * dec("2")).toString(), "-3");
    // A product beyond the eighth decimal rounds half away from zero.
    EXPECT_EQ((dec("0.00015") * dec("0.0001")).toString(), "0.00000002");
    // -0.00015 × 0.0001 is -0.000000015, which has nine decimals; the dropped 5 rounds the
    // magnitude up to -0.00000002, mirroring the positive case.
    EXPECT_EQ((dec("-0.00015") * dec("0.0001")).toString(), "-0.00000002");
    // Large sums: a five-year plant's payroll fits; beyond the range is an error, never a wrap.
    EXPECT_EQ((dec("45000000000.12") + dec("45000000000.13")).toString(), "90000000000.25");
    // 50000000000 + 50000000000 = 100000000000 is past the range and throws, matching
    // fromDouble(1e11) above.
    EXPECT_THROW(dec("50000000000") + dec("50000000000"), db::Error);
    // 1000000 × 1000000 = 1000000000000 is also past the range.
    EXPECT_THROW(dec("1000000") * dec("1000000"), db::Error);
    EXPECT_THROW(Decimal::fromInteger(92233720369), db::Error);
    EXPECT_TRUE(dec("0.1") + dec("0.2") == dec("0.3"));
    EXPECT_TRUE(dec("-1") < dec("0.5"));
    EXPECT_DOUBLE_EQ(dec("9374.215").toDouble(), 9374.215);
}

// toString(n) pads to at least n decimals but never drops digits: 12.345 with two decimals stays
// 12.345.
TEST(Decimal, TextKeepsTheDecimalsAsked)
{
    EXPECT_EQ(dec("10").toString(2), "10.00");
    EXPECT_EQ(dec("12.5").toString(2), "12.50");
    EXPECT_EQ(dec("12.345").toString(2), "12.345");
    EXPECT_EQ(dec("-0.5").toString(), "-0.5");
    EXPECT_EQ(Decimal().toString(), "0");
}

// maskedNumber rounds on the decimal's own digits, so 2.675 gives 2,68, whereas the binary double
// for 2.675 lies just below it. Output uses a comma; "#0.00#" keeps between two and three
// decimals.
TEST(MaskedNumber, FormatsADecimalOnItsOwnDigits)
{
    const struct {
        const char* value;
        const char* mask;
        const char* expected;
    } cases[] = {
        {"9374.215", "#0.00", "9374,22"},
        {"90019.67", "#0.00", "90019,67"},
        {"90019.6699999999", "#0.00", "90019,67"},
        {"2.675", "#0.00", "2,68"},
        {"-2.675", "#0.00", "-2,68"},
        {"-0.001", "#0.00", "0,00"},
        {"12.5", "#0", "13"},
        {"0.5", "#0.000", "0,500"},
        {"1.2", "#0.00#", "1,20"},
        {"1.2345", "#0.00#", "1,235"},
        {"45000000000.125", "#0.00", "45000000000,13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::maskedNumber(dec(c.value), c.mask), c.expected)
            << c.value << " with " << c.mask;
}

} // namespace
