// Code-page decoding and encoding, integers with prefixes, and size text.
#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/text/AnsiWidth.h"
#include "platform/text/Codec.h"
#include "platform/text/Numbers.h"
#include "platform/text/SizeText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString decoded = platform::text::decode(bytes);
    // Only valid UTF-8 has to come back byte for byte; other bytes may be decoded in another way.
    // The calls below drop their results, so they are checked just for crashing.
    if (platform::text::isValidUtf8(bytes) && decoded.toUtf8() != bytes)
        abort();
    platform::text::decodeCp932(bytes);
    platform::text::encodeCp932(decoded);
    platform::text::ansiWidth(decoded);
    platform::text::toInt32(decoded);
    platform::text::toInt64(decoded);
    if (!decoded.isEmpty())
        platform::text::InsertCommas(decoded);
    // Text that is no number may be refused with ConvertError; any other exception ends the run.
    try {
        platform::text::CommaTextToInt(decoded);
    } catch (const platform::ConvertError&) {
    }
    return 0;
}
