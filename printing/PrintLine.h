#pragma once

#include <vector>

#include <QString>

// One printed line of the list: "%03d %30s / %-30s (%-30s - %03d)" with the row's number, title,
// artist, album and track number. Widths count bytes of the text in the original's code page
// (CP932); a longer value is printed whole.
QString printLine(int number, const QString& title, const QString& artist, const QString& album, int track);

// Where each list line lands: the page it is on (from 0) and the top of the line in dots.
struct LinePlace {
    int page;
    int y;
};

// The pages of a printed list: the title's top at margin on the first page, one empty list line
// under it, then every line under the one before; a line that would end below pageBottom starts
// a new page at margin (a line ending exactly on the bottom stays).
std::vector<LinePlace> placeLines(int margin, int pageBottom, int titleHeight, int lineHeight, int lines);
