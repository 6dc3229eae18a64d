// The tag reader on any file content.
#include "FuzzSupport.h"
#include "platform/text/Codec.h"
#include "tracklist/tags/Mp3Tag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MP3TAG tag = ReadMP3Tag(fuzzFile(fuzzBytes(data, size)));
    platform::text::decode(tag.Title);
    platform::text::decode(tag.Artist);
    platform::text::decode(tag.Album);
    // The range is tested first, so the name table is never indexed outside 0 to 255; every genre
    // in it needs a name.
    if (tag.Genre < 0 || tag.Genre > 255 || GenreNames[static_cast<size_t>(tag.Genre)] == nullptr)
        abort();
    return 0;
}
