#include "platform/text/AnsiWidth.h"

#include <mutex>

#include <QHash>

#include "platform/text/Codec.h"

namespace platform::text {
namespace {

bool eastAsianWide(char32_t c)
{
    static const std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
    };
    for (const auto& [first, last] : kWide) {
        if (c >= first && c <= last)
            return true;
    }
    return false;
}

} // namespace

int ansiCharWidth(char32_t c)
{
    if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F))
        return 1;
    // Looked up once per character: the conversion itself is not cheap. Shared by every thread
    // that measures text (settings are written on the GUI thread, copies run on workers).
    static QHash<char32_t, int> known;
    static std::mutex lock;
    {
        const std::lock_guard<std::mutex> guard(lock);
        const auto found = known.constFind(c);
        if (found != known.constEnd())
            return *found;
    }
    const QByteArray encoded = encodeCp932(QString::fromUcs4(&c, 1));
    const int width =
        (encoded.isEmpty() || encoded == "?") ? (eastAsianWide(c) ? 2 : 1) : static_cast<int>(encoded.size());
    const std::lock_guard<std::mutex> guard(lock);
    known.insert(c, width);
    return width;
}

int utf8CharWidth(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

int ansiWidth(const QString& text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += ansiCharWidth(c);
    return width;
}

} // namespace platform::text
