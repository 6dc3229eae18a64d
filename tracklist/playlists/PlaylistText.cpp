// The text playlists, M3U, M3U8 and PLS: their lines, their encodings, and what is no text.
#include <algorithm>

#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
#include "platform/text/Lines.h"
#include "tracklist/playlists/Playlist.h"

namespace {

// A line longer than this names no file on any system (a path holds at most 4,096 bytes, each
// character at most 3 of them here); it is shown shortened and never looked up.
constexpr qsizetype kLongestEntry = 4096;
constexpr qsizetype kLongestShown = 200;

bool isControlByte(unsigned char b)
{
    return (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F;
}

// An MP3 or any other binary file given a playlist's name is no playlist: it begins or ends like
// an MP3 (an ID3v2 header, an MPEG frame, an ID3v1 tag), or most of its lines hold control bytes.
// A stray NUL in one entry of a real playlist keeps the file a playlist; that entry is unusable.
bool looksLikeText(const QByteArray& bytes)
{
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.startsWith("ID3") || (bytes.size() >= 2 && at(0) == 0xFF && (at(1) & 0xE0) == 0xE0))
        return false;
    if (bytes.size() >= 128 && bytes.mid(bytes.size() - 128, 3) == "TAG")
        return false;
    qsizetype lines = 0;
    qsizetype binaryLines = 0;
    platform::text::forEachLine(bytes, [&](qsizetype start, qsizetype end, qsizetype) {
        if (start == end)
            return;
        ++lines;
        for (qsizetype i = start; i < end; ++i) {
            if (isControlByte(at(i))) {
                ++binaryLines;
                break;
            }
        }
    });
    return binaryLines * 2 <= lines;
}

// How the lines of a file are turned into text.
struct TextRule {
    bool utf8 = true; // else CP932, with Windows-1252 as the second spelling
};

TextRule textRuleOf(const QByteArray& body, bool utf8Only)
{
    return {utf8Only || platform::text::isValidUtf8(body)};
}

QString oneLineShown(const QString& text)
{
    QString shown = text.left(kLongestShown);
    for (QChar& c : shown) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(0xFFFD);
    }
    if (text.size() > kLongestShown)
        shown += QStringLiteral("…");
    return shown;
}

PlaylistEntry entryOf(const QByteArray& raw, const TextRule& rule, const QString& folder)
{
    PlaylistEntry entry;
    entry.baseFolder = folder;
    const QString text = rule.utf8 ? QString::fromUtf8(raw) : platform::text::decodeCp932(raw);
    entry.shown = oneLineShown(text);
    const bool usable =
        raw.size() <= kLongestEntry && std::none_of(raw.begin(), raw.end(), [](char c) { return c == '\0'; });
    if (!usable)
        return entry;
    entry.spellings << text;
    if (!rule.utf8) {
        const QString western = platform::text::decodeWindows1252(raw);
        if (western != text)
            entry.spellings << western;
    }
    return entry;
}

QByteArray withoutByteOrderMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
}

// The line without the spaces and tabs before it.
QByteArray leftTrimmed(const QByteArray& bytes, qsizetype start, qsizetype end)
{
    while (start < end && (bytes[start] == ' ' || bytes[start] == '\t'))
        ++start;
    return bytes.mid(start, end - start);
}

QByteArray trimmedBytes(const QByteArray& bytes)
{
    qsizetype start = 0;
    qsizetype end = bytes.size();
    while (start < end && (bytes[start] == ' ' || bytes[start] == '\t'))
        ++start;
    while (end > start && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t'))
        --end;
    return bytes.mid(start, end - start);
}

// A FileN key's number, as digits without leading zeros: longer is larger, then by the digits.
struct PlsEntry {
    QByteArray number;
    size_t order = 0;
    QByteArray value;
};

std::optional<QByteArray> plsFileNumber(const QByteArray& key)
{
    if (key.size() < 5 || key.left(4).toLower() != "file")
        return std::nullopt;
    const QByteArray digits = key.mid(4);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == '0')
        ++zeros;
    return digits.mid(zeros);
}

} // namespace

PlaylistKind playlistKindOf(const QString& path)
{
    const QString ext = platform::fs::extractFileExt(path).toLower();
    if (ext == QLatin1String(".m3u"))
        return PlaylistKind::M3u;
    if (ext == QLatin1String(".m3u8"))
        return PlaylistKind::M3u8;
    if (ext == QLatin1String(".pls"))
        return PlaylistKind::Pls;
    if (ext == QLatin1String(".xspf"))
        return PlaylistKind::Xspf;
    return PlaylistKind::None;
}

PlaylistContent readPlaylist(const QByteArray& bytes, const QString& path)
{
    const QString folder = platform::fs::extractFileDir(path);
    switch (playlistKindOf(path)) {
    case PlaylistKind::M3u:
        return readM3u(bytes, folder, false);
    case PlaylistKind::M3u8:
        return readM3u(bytes, folder, true);
    case PlaylistKind::Pls:
        return readPls(bytes, folder);
    case PlaylistKind::Xspf:
        return readXspf(bytes, path);
    case PlaylistKind::None:
        break;
    }
    return {};
}

PlaylistContent readM3u(const QByteArray& bytes, const QString& folder, bool utf8Only)
{
    PlaylistContent content;
    const QByteArray body = withoutByteOrderMark(bytes);
    if (!looksLikeText(body))
        return content;
    content.isPlaylist = true;
    const TextRule rule = textRuleOf(body, utf8Only);
    platform::text::forEachLine(body, [&](qsizetype start, qsizetype end, qsizetype) {
        const QByteArray significant = leftTrimmed(body, start, end);
        if (significant.isEmpty() || significant.startsWith('#') || trimmedBytes(significant).isEmpty())
            return;
        content.entries.push_back(entryOf(body.mid(start, end - start), rule, folder));
    });
    return content;
}

PlaylistContent readPls(const QByteArray& bytes, const QString& folder)
{
    PlaylistContent content;
    const QByteArray body = withoutByteOrderMark(bytes);
    if (!looksLikeText(body))
        return content;
    std::vector<PlsEntry> files;
    bool inPlaylist = false;
    platform::text::forEachLine(body, [&](qsizetype start, qsizetype end, qsizetype) {
        const QByteArray line = trimmedBytes(body.mid(start, end - start));
        if (line.startsWith('[') && line.endsWith(']')) {
            inPlaylist = line.mid(1, line.size() - 2).trimmed().toLower() == "playlist";
            content.isPlaylist = content.isPlaylist || inPlaylist;
            return;
        }
        if (!inPlaylist || line.startsWith('#') || line.startsWith(';'))
            return;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            return;
        const auto number = plsFileNumber(trimmedBytes(line.left(equals)));
        if (!number)
            return;
        // The value is everything after the first "=", as it stands in the file.
        const QByteArray raw = body.mid(start, end - start);
        files.push_back({*number, files.size(), raw.mid(raw.indexOf('=') + 1)});
    });
    if (!content.isPlaylist)
        return content;
    std::stable_sort(files.begin(), files.end(), [](const PlsEntry& a, const PlsEntry& b) {
        if (a.number.size() != b.number.size())
            return a.number.size() < b.number.size();
        return a.number < b.number;
    });
    const TextRule rule = textRuleOf(body, false);
    for (const PlsEntry& file : files)
        content.entries.push_back(entryOf(file.value, rule, folder));
    return content;
}

QByteArray m3uBody(const QStringList& paths)
{
    QByteArray body = "#EXTM3U\r\n";
    for (const QString& path : paths)
        body += path.toUtf8() + "\r\n";
    return body;
}

QString playlistNameWithExtension(const QString& chosen, const QString& defaultExtension)
{
    if (!platform::fs::extractFileExt(chosen).isEmpty())
        return chosen;
    return chosen + QLatin1Char('.') + defaultExtension;
}
