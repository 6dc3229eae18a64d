/*
 * Checks the conversion of text to 32-bit integers, first through the optional result of toInt32,
 * then through StrToInt, which throws, and StrToIntDef, which returns a default.
 */
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include "platform/Exception.h"

using namespace platform::text;

TEST(Numbers, ReadsDecimalAndTheFiveHexadecimalPrefixes)
{
    // Leading spaces are accepted, trailing ones are not. Hexadecimal digits fill the 32 bits as a
    // pattern, so $FFFFFFFF is -1, while $100000000 needs a 33rd bit and fails. Decimal stops at
    // 2147483647.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"500", 500},
        {"-12", -12},
        {"+7", 7},
        {"  42", 42},
        {"0x1F4", 500},
        {"0X1f4", 500},
        {"$1F4", 500},
        {"x1F4", 500},
        {"X1F4", 500},
        {"0xFF00FF", 16711935},
        {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"500ms", std::nullopt},
        {"12 ", std::nullopt},
        {"yes", std::nullopt},
        {"0x", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toInt32(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Numbers, StrToIntRaisesTheConversionErrorWithTheText)
{
    EXPECT_EQ(StrToInt(QStringLiteral("15")), 15);
    try {
        StrToInt(QStringLiteral("abc"));
        FAIL() << "no error";
    } catch (const platform::ConvertError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'abc' は整数ではありません"));
    }
    // The same text that throws above gives the default here.
    EXPECT_EQ(StrToIntDef(QStringLiteral("abc"), 100), 100);
}
