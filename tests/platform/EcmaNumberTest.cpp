/*
 * Checks the conversion between doubles and text by the rules of ECMAScript, in both directions.
 * Tables fix the layout of written numbers and the spellings that are accepted or refused on
 * reading. Further tests cover the sign of zero, rounding of very long inputs, and a large random
 * sample in which writing and then reading must give the same value back. The two functions are
 * plain calls without shared state, so the tests can run in any order.
 */
#include "platform/EcmaNumber.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using platform::EcmaNumber::toNumber;
using platform::EcmaNumber::toString;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();

struct WriteCase {
    double value;
    const char* text;
};

struct ReadCase {
    const char16_t* text;
    double value;  // NaN means "reads as NaN"
};
}  // namespace

TEST(EcmaNumberTest, WritesTheShortestTextInTheScriptLayout)
{
    // The layout changes at fixed sizes: 1e20 is still written out in full and 1e21 gets an
    // exponent; 0.000001 stays plain and 1e-7 does not. The digits are the fewest that read back
    // to the same double, so 0.1 + 0.2 needs all seventeen, because "0.3" names a different
    // double.
    const WriteCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.0, "-1"},
        {0.5, "0.5"},
        {1.5, "1.5"},
        {-84.85, "-84.85"},
        {0.1950954861111111, "0.1950954861111111"},
        {55.00000000000001, "55.00000000000001"},
        {1.5000000000000002, "1.5000000000000002"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1321912307848.0, "1321912307848"},
        {16777215.0, "16777215"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {-1e21, "-1e+21"},
        {1.5e300, "1.5e+300"},
        {0.000001, "0.000001"},
        {0.0000015, "0.0000015"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {1.23e-18, "1.23e-18"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(toString(c.value), QLatin1String(c.text)) << c.text;
}

TEST(EcmaNumberTest, ReadsTextAsTheScriptsToNumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Blank text reads as 0, not as NaN, and the space trimmed at the ends includes the no-break
    // space and the byte order mark. Leading zeros don't mean octal: "00012" is 12, while "0o17"
    // is 8 + 7 = 15. A sign is refused before a base prefix, and stray text at the end spoils the
    // whole number.
    const ReadCase cases[] = {
        {u"0.1950954861111111", 0.1950954861111111},
        {u"55.00000000000001", 55.00000000000001},
        {u"1e+21", 1e21},
        {u"1e-7", 1e-7},
        {u"1E5", 1e5},
        {u" 12 ", 12},
        {u"\t\n 7 \u00A0\uFEFF", 7},
        {u"\u2003 3\u2028", 3},
        {u"", 0},
        {u"   ", 0},
        {u"00012", 12},
        {u".5", 0.5},
        {u"5.", 5},
        {u"+.5e1", 5},
        {u"-84.85", -84.85},
        {u"0x1F", 31},
        {u"0X1f", 31},
        {u"0o17", 15},
        {u"0b101", 5},
        {u"Infinity", kInf},
        {u"+Infinity", kInf},
        {u"-Infinity", -kInf},
        {u"1e400", kInf},
        {u"-1e400", -kInf},
        {u"0.0001e-400", 0},
        {u"1e", nan},
        {u"1e+", nan},
        {u"abc", nan},
        {u"12px", nan},
        {u"1 2", nan},
        {u".", nan},
        {u"+", nan},
        {u"-0x1F", nan},
        {u"0x", nan},
        {u"0xG", nan},
        {u"0b102", nan},
        {u"0o8", nan},
        {u"infinity", nan},
        {u"inf", nan},
        {u"NaN", nan},
        {u"1_000", nan},
        {u"1,5", nan},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const double got = toNumber(text);
        // NaN never equals itself, so those rows need their own check.
        if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(got)) << text.toStdString() << " gave " << got;
        else EXPECT_EQ(got, c.value) << text.toStdString();
    }
}

TEST(EcmaNumberTest, MinusZeroReadsAsNegativeZeroAndWritesAsZero)
{
    const double v = toNumber(u"-0");
    // This comparison holds for both zeros; only the sign bit below tells them apart.
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(std::signbit(v));
    EXPECT_EQ(toString(v), QStringLiteral("0"));
}

TEST(EcmaNumberTest, LongDigitStringsAndWideNonDecimalFormsRoundOnce)
{
    // 80 one-bits in hexadecimal: 2^80 - 1 rounds to 2^80.
    EXPECT_EQ(toNumber(u"0xFFFFFFFFFFFFFFFFFFFF"), std::ldexp(1.0, 80));
    // 2^53 + 1 in binary: ties to even, 2^53.
    EXPECT_EQ(toNumber(u"0b100000000000000000000000000000000000000000000000000001"), std::ldexp(1.0, 53));
    // After 300 zeros the 1 stands at decimal place 301, which gives 1.5e-301. A reader that
    // stopped after a fixed number of digits would return 0.
    const QString longZeros = QStringLiteral("0.") + QString(300, QLatin1Char('0')) + QStringLiteral("15");
    EXPECT_EQ(toNumber(longZeros), 1.5e-301);
    const QString longInt = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    EXPECT_EQ(toNumber(longInt), kInf);
}

TEST(EcmaNumberTest, EveryDoubleReadsBackExactlyFromItsText)
{
    // The fixed seed makes a failure repeatable.
    QRandomGenerator gen(20260101);
    for (int i = 0; i < 200000; ++i) {
        // Random bits, not random numbers, spread the sample over the whole range of exponents,
        // very small and very large ones included.
        const double v = std::bit_cast<double>(gen.generate64());
        if (std::isnan(v)) continue;
        const QString text = toString(v);
        // The limit is what a caller may size a buffer by, so no text may be longer.
        ASSERT_LE(static_cast<std::size_t>(text.size()), platform::EcmaNumber::kMaxChars);
        const double back = toNumber(text);
        // Equality ignores the sign of zero, which the text doesn't keep.
        ASSERT_EQ(back, v) << text.toStdString();
    }
}
