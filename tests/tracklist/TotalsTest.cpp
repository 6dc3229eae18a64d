/*
 * Checks the totals line, the verdict and the MP3 path test by calling each with literal values;
 * no list or window is built.
 */
#include "tracklist/Totals.h"

#include <gtest/gtest.h>

#include "tracklist/tags/Mp3Tag.h"

TEST(Totals, TotalsLineAndVerdict)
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

TEST(Totals, Mp3Extension)
{
    for (const char* yes : {"/m/song.mp3", "/m/song.Mp3", "/m/SONG.MP3", "/m/a.b.mp3"})
        EXPECT_TRUE(isMp3Path(QString::fromLatin1(yes))) << yes;
    // What counts is the end of the last path component: in "/m.mp3/x" the extension belongs to a
    // folder, and in "/m/song.mp3.txt" another one follows it.
    for (const char* no : {"/a.b/c", "/m/song.mp3.txt", "/m/song", "/m.mp3/x", ""})
        EXPECT_FALSE(isMp3Path(QString::fromLatin1(no))) << no;
}
