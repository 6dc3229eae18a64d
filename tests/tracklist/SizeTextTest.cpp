/*
 * Pins down the text side of the totals as pairs of input and expected output: digits grouped with
 * commas, grouped text read back as a number, the totals line, the verdict with its colour, and
 * the test for an MP3 path. The cases call free functions and share no state, so their order does
 * not matter.
 */
#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "tracklist/SizeText.h"
#include "tracklist/Totals.h"

TEST(SizeText, InsertCommas)
{
    // The sign must not count as a digit: "-100" stays as it is, where grouping its four
    // characters would give "-,100".
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},           {"12", "12"},           {"123", "123"},         {"999", "999"},
        {"1000", "1,000"},    {"1234", "1,234"},      {"12345", "12,345"},    {"1234567", "1,234,567"},
        {"-100", "-100"},     {"-123", "-123"},       {"-1000", "-1,000"},    {"-1234", "-1,234"},
        {"+123456", "+123,456"}, {"+1000000", "+1,000,000"}, {"2147483647", "2,147,483,647"},
        {"-1", "-1"},         {"85442777088", "85,442,777,088"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(InsertCommas(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(SizeText, CommaTextToInt)
{
    EXPECT_EQ(CommaTextToInt(QStringLiteral("1,234,567")), 1234567);
    EXPECT_EQ(CommaTextToInt(QStringLiteral("0")), 0);
    EXPECT_EQ(CommaTextToInt(QStringLiteral("-1,000")), -1000);
    // Five thousand million does not fit in 32 bits, so the parsed value has to be 64-bit.
    EXPECT_EQ(CommaTextToInt(QStringLiteral("5,000,000,000")), 5000000000LL);
    // Text without digits is an error, not zero, and a stray letter fails the whole text instead
    // of yielding the 12 before it.
    EXPECT_THROW(CommaTextToInt(QString()), platform::ConvertError);
    EXPECT_THROW(CommaTextToInt(QStringLiteral("1,2a")), platform::ConvertError);
}

TEST(SizeText, TotalsLineAndVerdict)
{
    EXPECT_EQ(totalsLine(0, 0), QStringLiteral("MP3ファイル数：0　サイズ合計：0 byte"));
    EXPECT_EQ(totalsLine(3, 3000000000LL), QStringLiteral("MP3ファイル数：3　サイズ合計：3,000,000,000 byte"));
    // Whole KiB against the meter's maximum: equal is still good.
    EXPECT_EQ(capacityVerdict(0, 0).text, QStringLiteral("Good!"));
    EXPECT_EQ(capacityVerdict(1, 0).text, QStringLiteral("Over!!"));
    EXPECT_EQ(capacityVerdict(1205632, 1205632).text, QStringLiteral("Good!"));
    EXPECT_EQ(capacityVerdict(1205633, 1205632).text, QStringLiteral("Over!!"));
    EXPECT_EQ(capacityVerdict(1, 0).rgb, platform::rgb(255, 0, 0));
    EXPECT_EQ(capacityVerdict(0, 0).rgb, platform::rgb(0, 128, 0));
}

TEST(SizeText, Mp3Extension)
{
    for (const char* yes : {"/m/song.mp3", "/m/song.Mp3", "/m/SONG.MP3", "/m/a.b.mp3"})
        EXPECT_TRUE(isMp3Path(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"/a.b/c", "/m/song.mp3.txt", "/m/song", "/m.mp3/x", ""})
        EXPECT_FALSE(isMp3Path(QString::fromLatin1(no))) << no;
}
