#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "tracklist/tags/Id3v2Tag.h"

// The ID3v1 record of one MP3 file. Texts are the tag's bytes, cut as the tag rules say and
// otherwise untouched (padding spaces stay); they are decoded only for display.
struct MP3TAG {
    QString Version; // "1.0", "1.1", "2.0" (longer than 128 bytes, no trailer) or empty
    QByteArray Artist;
    QByteArray Title;
    QByteArray Album;
    QByteArray Year;
    QByteArray Comment;
    int Track = 0;
    int Genre = 0;
};

// True for a path whose extension is ".MP3" in any letter case: a file the list takes.
bool isMp3Path(const QString& path);

// Reads the last 128 bytes of the file. Throws platform::FileOpenError when the file cannot be
// opened for reading.
MP3TAG ReadMP3Tag(const QString& fileName);
// The same, also telling the file's length as the open file reports it.
MP3TAG ReadMP3Tag(const QString& fileName, std::int64_t& size);
// The same, and where id3v2 is given, the ID3v2 tag at the file's start too, from the same open file
// (set to nothing where the file has none).
MP3TAG ReadMP3Tag(const QString& fileName, std::int64_t& size, std::optional<Id3v2Fields>* id3v2);

// The tag columns of a row, artist, album, track number, title and genre, from the ID3v1 trailer
// and, where it was read, the ID3v2 tag, whose fields win; nothing for a file with neither tag.
std::optional<QStringList> tagColumns(const MP3TAG& tag, const std::optional<Id3v2Fields>& id3v2);

// The count bytes at offset of a 128-byte trailer, up to the first NUL among them.
QByteArray TagField(const char* trailer, int offset, int count);

extern const std::array<const char*, 256> GenreNames;
