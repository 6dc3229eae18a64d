// The list-file reader and the printed line.
#include "FuzzSupport.h"
#include "printing/PrintLine.h"
#include "tracklist/ListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = listFileLines(fuzzBytes(data, size));
    // value() gives an empty string past the end, so input with fewer than three lines is fine
    // here.
    const QString title = lines.value(0);
    const QString line =
        printLine(static_cast<int>(lines.size()), title, lines.value(1), lines.value(2), static_cast<int>(size % 256));
    if (!line.contains(title))
        abort(); // a value is printed whole
    // The sizes reach odd cases too: 40 bytes give -60 as the first argument, and 100 bytes give 0
    // and 0.
    placeLines(static_cast<int>(size) - 100, 1000, 30, static_cast<int>(size % 50), static_cast<int>(lines.size()));
    return 0;
}
