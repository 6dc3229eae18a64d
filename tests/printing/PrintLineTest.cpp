/*
 * Pins down the text of a printed row and its place on the paper, without a printer. printLine
 * pads its fields by width in CP932 bytes, which ansiWidth and ansiCharWidth measure, so that rows
 * with Japanese text still line up in a fixed-pitch font. placeLines turns margin, page bottom,
 * title height, line height and row count into a page and a top for each row.
 */
#include "printing/PrintLine.h"

#include <gtest/gtest.h>

#include "platform/text/AnsiWidth.h"
#include "support/QtPrinters.h"

namespace {

TEST(PrintLine, FieldsAreCountedInCp932Bytes)
{
    const QString line =
        printLine(7, QStringLiteral("Title10byt"), QStringLiteral("Artist10by"), QStringLiteral("Album"), 3);
    // The title is padded on the left and the artist and album on the right, each to 30: 4 + 30 +
    // 3 + 30 + 2 + 30 + 7 = 106.
    EXPECT_EQ(line, QStringLiteral("007 ") + QString(20, QLatin1Char(' ')) + QStringLiteral("Title10byt / Artist10by")
                        + QString(20, QLatin1Char(' ')) + QStringLiteral(" (Album") + QString(25, QLatin1Char(' '))
                        + QStringLiteral(" - 003)"));
    EXPECT_EQ(line.size(), 106);

    const QString japanese = printLine(1, QStringLiteral("春の小川"), QStringLiteral("山田"), QString(), 0);
    // Four characters take 8 bytes, which leaves 22 blanks of the 30; the artist's two take 4 and
    // leave 26.
    EXPECT_TRUE(japanese.startsWith(QStringLiteral("001 ") + QString(22, QLatin1Char(' '))
                                    + QStringLiteral("春の小川 / 山田")));
    EXPECT_TRUE(japanese.endsWith(QString(26, QLatin1Char(' ')) + QStringLiteral(" (") + QString(30, QLatin1Char(' '))
                                  + QStringLiteral(" - 000)")));
    // Here size() would be smaller than 106, as six characters count double.
    EXPECT_EQ(platform::text::ansiWidth(japanese), 106);

    const QString halfWidthKana = printLine(2, QStringLiteral("ｱｲｳ"), QString(), QString(), 1);
    EXPECT_TRUE(
        halfWidthKana.startsWith(QStringLiteral("002 ") + QString(27, QLatin1Char(' ')) + QStringLiteral("ｱｲｳ")));
}

TEST(PrintLine, NumbersAndLongValues)
{
    EXPECT_TRUE(printLine(999, QString(), QString(), QString(), 255).startsWith(QStringLiteral("999 ")));
    // Three digits are the least, not the most: a fourth widens the line.
    EXPECT_TRUE(printLine(1000, QString(), QString(), QString(), 0).startsWith(QStringLiteral("1000 ")));
    EXPECT_TRUE(printLine(1, QString(), QString(), QString(), 255).endsWith(QStringLiteral(" - 255)")));
    const QString long40 = QString(40, QLatin1Char('x'));
    EXPECT_TRUE(
        printLine(1, long40, QString(), QString(), 0).contains(QStringLiteral("001 ") + long40 + QStringLiteral(" / ")))
        << "a longer value is printed whole";
}

TEST(PrintLine, WidthsOfCharactersCp932CannotHold)
{
    EXPECT_EQ(platform::text::ansiCharWidth(U'a'), 1);
    EXPECT_EQ(platform::text::ansiCharWidth(U'あ'), 2);
    EXPECT_EQ(platform::text::ansiCharWidth(U'ｱ'), 1);
    EXPECT_EQ(platform::text::ansiCharWidth(U'\U0001F3B5'), 2) << "a wide emoji";
    EXPECT_EQ(platform::text::ansiCharWidth(U'é'), 1) << "a narrow letter";
}

TEST(PrintLine, PagesBreakWhereALineWouldPassTheBottom)
{
    // Title 20 high at margin 10; lines 10 high; the page ends at 100.
    const auto one = placeLines(10, 100, 20, 10, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].page, 0);
    // The title ends at 10 + 20 = 30, and the empty line takes 10 more.
    EXPECT_EQ(one[0].y, 40) << "one empty list line under the title";

    const auto many = placeLines(10, 100, 20, 10, 8);
    std::vector<int> pages, tops;
    for (const LinePlace& place : many) {
        pages.push_back(place.page);
        tops.push_back(place.y);
    }
    // The sixth row runs from 90 to 100 and fits; the seventh would end at 110, so it starts page
    // 1 at the margin.
    EXPECT_EQ(pages, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1})) << "a line ending exactly at 100 stays";
    EXPECT_EQ(tops, (std::vector<int>{40, 50, 60, 70, 80, 90, 10, 20}));

    const auto huge = placeLines(85, 100, 20, 10, 3);
    for (size_t i = 0; i < huge.size(); ++i) {
        // Under the title the first row would start at 115, past the bottom. On a new page one row
        // ends at 95 and a second would end at 105.
        EXPECT_EQ(huge[i].page, static_cast<int>(i) + 1) << "every line on a page of its own";
        EXPECT_EQ(huge[i].y, 85);
    }
    EXPECT_EQ(placeLines(-30, 100, 20, 10, 1)[0].y, 0) << "a negative margin moves everything up";
}

} // namespace
