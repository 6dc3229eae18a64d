#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

// The tag columns an ID3v2 tag (versions 2.2, 2.3 and 2.4) at the start of an MP3 file gives: its
// artist, album, track number, title and genre frames, decoded as the frame declares its text. A
// field whose frame the tag lacks (or holds empty) is absent, so that the file's ID3v1 trailer can
// fill it. Only those five frames are ever read: a picture or any other frame is skipped by its
// size, so a file costs the same with a large cover as without one.
struct Id3v2Fields {
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QString> title;
    std::optional<QString> genre;
    std::optional<int> track;
};

// Reads up to length bytes at offset into buffer; the bytes read (fewer at the end), or -1.
using ReadAt = std::function<std::int64_t(std::int64_t offset, char* buffer, std::int64_t length)>;

// The tag at the start of data of size bytes; nothing where the data does not begin with one. A tag
// cut short, sized past the data or broken gives what was read whole before the fault.
std::optional<Id3v2Fields> readId3v2(const ReadAt& read, std::int64_t size);

// The same over bytes in memory.
std::optional<Id3v2Fields> readId3v2(const QByteArray& data);

// What a genre frame's value shows: "(17)", "17" → the ID3v1 table's name; "(17)Rock", "Rock" → as
// written; "(RX)" → "Remix", "(CR)" → "Cover".
QString id3v2GenreText(const QString& value);

// The bytes of a text frame declared ISO-8859-1: CP932 where they are valid CP932 with at least one
// double-byte character and none of its user-defined area (what Japanese taggers wrote), else
// Latin-1.
QString decodeId3v2Latin1(const QByteArray& bytes);
