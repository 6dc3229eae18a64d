/*
 * Checks both directions between plain numbers and text with a comma at every third digit.
 * InsertCommas goes from text to text and keeps a leading sign, while CommaTextToInt gives a
 * number and throws ConvertError for text that holds none.
 */
#include "platform/text/SizeText.h"

#include <gtest/gtest.h>

#include "platform/Exception.h"

using namespace platform::text;

TEST(SizeText, InsertCommas)
{
    // The sign does not count as a digit: "-100" gets no comma, "-1000" gets one after the 1.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"12", "12"},
        {"123", "123"},
        {"999", "999"},
        {"1000", "1,000"},
        {"1234", "1,234"},
        {"12345", "12,345"},
        {"1234567", "1,234,567"},
        {"-100", "-100"},
        {"-123", "-123"},
        {"-1000", "-1,000"},
        {"-1234", "-1,234"},
        {"+123456", "+123,456"},
        {"+1000000", "+1,000,000"},
        {"2147483647", "2,147,483,647"},
        {"-1", "-1"},
        {"85442777088", "85,442,777,088"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(InsertCommas(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(SizeText, CommaTextToInt)
{
    EXPECT_EQ(CommaTextToInt(QStringLiteral("1,234,567")), 1234567);
    EXPECT_EQ(CommaTextToInt(QStringLiteral("0")), 0);
    EXPECT_EQ(CommaTextToInt(QStringLiteral("-1,000")), -1000);
    // Lies above the 32-bit range, so the result has to be a wider integer.
    EXPECT_EQ(CommaTextToInt(QStringLiteral("5,000,000,000")), 5000000000LL);
    EXPECT_THROW(CommaTextToInt(QString()), platform::ConvertError);
    EXPECT_THROW(CommaTextToInt(QStringLiteral("1,2a")), platform::ConvertError);
}
