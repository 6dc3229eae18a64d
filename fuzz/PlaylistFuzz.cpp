// The playlist readers, all four formats: the first byte picks the kind, the rest is the file.
// Beside not crashing: no entry holds a NUL or a line break, whatever the bytes.
#include "FuzzSupport.h"
#include "tracklist/playlists/Playlist.h"

namespace {

bool oneLine(const QString& text)
{
    return !text.contains(QChar(0)) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const kNames[] = {"/nonexistent-norva-fuzz/list.m3u", "/nonexistent-norva-fuzz/list.m3u8",
                                         "/nonexistent-norva-fuzz/list.pls", "/nonexistent-norva-fuzz/list.xspf"};
    const QString path = QString::fromLatin1(kNames[data[0] % 4]);
    const PlaylistContent content = readPlaylist(fuzzBytes(data + 1, size - 1), path);
    if (!content.isPlaylist && !content.entries.empty())
        abort(); // what is no playlist gives no entries
    int looked = 0;
    for (const PlaylistEntry& entry : content.entries) {
        if (!oneLine(entry.shown))
            abort();
        for (const QString& spelling : entry.spellings) {
            if (!oneLine(spelling))
                abort();
        }
        // Every entry names a file in a folder that is not there, or a file elsewhere whose name
        // came out of the bytes: either way, one line.
        if (looked++ < 64) {
            const auto file = resolvePlaylistEntry(entry, path);
            if (file && !oneLine(*file))
                abort();
        }
    }
    return 0;
}
