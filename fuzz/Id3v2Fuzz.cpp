// The ID3v2 reader on any bytes at a file's start, and the columns it gives with an ID3v1 trailer.
#include "FuzzSupport.h"
#include "tracklist/tags/Id3v2Tag.h"
#include "tracklist/tags/Mp3Tag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<Id3v2Fields> fields = readId3v2(fuzzBytes(data, size));
    if (fields && fields->track && *fields->track < 0)
        abort();
    const std::optional<QStringList> columns = tagColumns(MP3TAG{}, fields);
    if (columns.has_value() != fields.has_value() || (columns && columns->size() != 5))
        abort();
    for (const QString& cell : columns.value_or(QStringList{})) {
        for (const QChar c : cell) {
            if (c.unicode() < 0x20 || c.unicode() == 0x2028)
                abort(); // no control character or line break reaches a cell
        }
    }
    return 0;
}
