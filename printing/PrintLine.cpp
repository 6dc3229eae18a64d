/*
 * Formats list rows as padded text and computes their page positions, without drawing anything.
 */
#include "printing/PrintLine.h"

#include <algorithm>

#include "platform/text/AnsiWidth.h"

namespace {

QString spaces(const QString& text, int width)
{
    // A text 40 wide in a field of 30 gives -10, held to 0, so it gets no padding.
    return QString(std::max(0, width - platform::text::ansiWidth(text)), QLatin1Char(' '));
}

QString threeDigits(int value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

} // namespace

QString printLine(int number, const QString& title, const QString& artist, const QString& album, int track)
{
    return threeDigits(number) + QLatin1Char(' ') + spaces(title, 30) + title + QStringLiteral(" / ") + artist
           + spaces(artist, 30) + QStringLiteral(" (") + album + spaces(album, 30) + QStringLiteral(" - ")
           + threeDigits(track) + QLatin1Char(')');
}

std::vector<LinePlace> placeLines(int margin, int pageBottom, int titleHeight, int lineHeight, int lines)
{
    std::vector<LinePlace> places;
    places.reserve(static_cast<size_t>(std::max(0, lines)));
    int page = 0;
    long long y = static_cast<long long>(margin) + titleHeight;
    for (int i = 0; i < lines; ++i) {
        y += lineHeight;
        // With margin 10, bottom 100, title 20 and line height 15, tops run 45, 60, 75; 90 exceeds
        // 85, so the fourth line goes to page 1 at 10.
        if (static_cast<long long>(pageBottom) - lineHeight < y) {
            ++page;
            y = margin;
        }
        places.push_back({page, static_cast<int>(y)});
    }
    return places;
}
