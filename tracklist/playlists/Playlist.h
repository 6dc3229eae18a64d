#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

// Playlists of other players, read into the list and written from it: M3U and M3U8 (one entry a
// line), PLS (FileN= keys of a [playlist] section) and XSPF (the tracks' <location> elements).

enum class PlaylistKind { None, M3u, M3u8, Pls, Xspf };

// The kind a file's name gives it: its extension .m3u, .m3u8, .pls or .xspf in any letter case.
PlaylistKind playlistKindOf(const QString& path);
inline bool isPlaylistPath(const QString& path)
{
    return playlistKindOf(path) != PlaylistKind::None;
}

// One entry as the playlist wrote it.
struct PlaylistEntry {
    // What the user is shown when the entry cannot be added: the entry's text on one line.
    QString shown;
    // The texts to try, in turn: the entry's own decoding first, then the Windows-1252 one of a
    // legacy file, or the further locations of one XSPF track. None holds a NUL or a line break;
    // an entry that cannot name a file at all has none.
    QStringList spellings;
    // The folder a relative entry is found in: the playlist's own, or the one an XSPF xml:base
    // names; empty when that base is no local folder, so that relative entries find nothing.
    QString baseFolder;
};

struct PlaylistContent {
    bool isPlaylist = false; // false: the bytes are no playlist of the kind the name gives
    std::vector<PlaylistEntry> entries;
};

// Reads a playlist's bytes by the kind its path gives (path: the playlist's absolute path, whose
// folder relative entries are found in). Touches no file.
PlaylistContent readPlaylist(const QByteArray& bytes, const QString& path);

// The readers by format, for the bytes of a file in folder.
PlaylistContent readM3u(const QByteArray& bytes, const QString& folder, bool utf8Only);
PlaylistContent readPls(const QByteArray& bytes, const QString& folder);
PlaylistContent readXspf(const QByteArray& bytes, const QString& path);

// The local MP3 file an entry names, the first of its spellings that names one: as written (a
// path, absolute or relative to the entry's base folder, with / or \ between its parts, or a
// file: URI), then without the spaces and tabs around it, then percent-decoded as UTF-8.
// Nothing for a remote URI, a missing file, a folder, another extension, the playlist itself.
std::optional<QString> resolvePlaylistEntry(const PlaylistEntry& entry, const QString& playlistPath);

// The path a file: URI names ("file:///a/b", "file://localhost/a/b", "file:/a/b"), percent-decoded
// as UTF-8; nothing for another host, an invalid escape, %00 or bytes that are no UTF-8.
std::optional<QString> localPathOfFileUri(const QString& uri);
// Percent-decodes text as UTF-8; nothing when an escape is invalid, decodes to NUL, or the bytes
// are no UTF-8.
std::optional<QString> percentDecoded(const QString& text);

// An M3U playlist of paths: "#EXTM3U" and every path, each followed by CR LF, UTF-8 without a
// byte-order mark.
QByteArray m3uBody(const QStringList& paths);

// A name chosen in the save-as-playlist dialog, with the extension of the chosen filter
// (defaultExtension, without its dot) added when the name has none.
QString playlistNameWithExtension(const QString& chosen, const QString& defaultExtension);
