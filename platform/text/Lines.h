#pragma once

#include <QtGlobal>

namespace platform::text {

// The one rule for the lines of the program's text files (lists, the settings file): a line ends
// at CR LF, at a lone CR or at a lone LF; a last line without an ending counts, and an ending at
// the very end starts no further line. visit(start, end, next) is called for each line in order:
// the line is [start, end) and its ending [end, next). Works on bytes and on text alike (CR and
// LF are never part of another character in UTF-8 or CP932).
template <class Text, class Visit>
void forEachLine(const Text& text, Visit visit)
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        qsizetype next = end;
        if (next < size && text[next] == u'\r')
            ++next;
        if (next < size && text[next] == u'\n')
            ++next;
        visit(start, end, next);
        start = next;
    }
}

} // namespace platform::text
