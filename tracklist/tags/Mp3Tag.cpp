/*
 * Reads an MP3 file's tags through one open descriptor and turns them into the columns of a list
 * row. The two shorter forms of ReadMP3Tag pass on to the third, which takes the size from fstat,
 * lets readId3v2 pull what it needs from the start, then cuts the trailer at the end into fields.
 * tagColumns merges both results field by field. Reads go through pread with explicit offsets, so
 * the two readers share no file position.
 */
#include "tracklist/tags/Mp3Tag.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/Exception.h"
#include "platform/fs/FileDescriptor.h"
#include "platform/fs/FileIo.h"
#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"

namespace {

constexpr int kTrailerSize = 128;

// Reads the trailer; false when fewer than 128 bytes could be read (the file shrank meanwhile).
bool readTrailer(int fd, off_t offset, char* buffer)
{
    // pread may return fewer bytes than asked, so the loop asks for the rest; a return of 0 means
    // the end came early.
    ssize_t done = 0;
    while (done < kTrailerSize) {
        const ssize_t n = ::pread(fd, buffer + done, static_cast<size_t>(kTrailerSize - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

bool isMp3Path(const QString& path)
{
    return platform::fs::extractFileExt(path).toUpper() == QLatin1String(".MP3");
}

QByteArray TagField(const char* trailer, int offset, int count)
{
    // The search stops after count bytes, so a field that fills its whole width without a NUL is
    // kept whole: a 30-character title gives 30 bytes.
    const void* nul = std::memchr(trailer + offset, 0, static_cast<size_t>(count));
    const int length = nul ? static_cast<int>(static_cast<const char*>(nul) - (trailer + offset)) : count;
    return QByteArray(trailer + offset, length);
}

MP3TAG ReadMP3Tag(const QString& fileName)
{
    std::int64_t size = 0;
    return ReadMP3Tag(fileName, size);
}

MP3TAG ReadMP3Tag(const QString& fileName, std::int64_t& size)
{
    return ReadMP3Tag(fileName, size, nullptr);
}

MP3TAG ReadMP3Tag(const QString& fileName, std::int64_t& size, std::optional<Id3v2Fields>* id3v2)
{
    MP3TAG tag;
    // A folder cannot be opened as a file on the original platform either; a pipe or a device
    // named like an MP3 is refused rather than waited on.
    const int fd = platform::fs::openForReading(fileName);
    if (fd < 0)
        throw platform::FileOpenError(fileName);
    const platform::fs::FileDescriptor file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw platform::FileOpenError(fileName);
    size = static_cast<std::int64_t>(st.st_size);
    if (id3v2) {
        *id3v2 = readId3v2(
            [fd](std::int64_t offset, char* buffer, std::int64_t length) -> std::int64_t {
                // readId3v2 takes a short count as the end of the data, so partial reads are
                // joined here. After an error the bytes already read still count, and an error on
                // the first read gives 0.
                std::int64_t done = 0;
                while (done < length) {
                    const ssize_t n = ::pread(fd, buffer + done, static_cast<size_t>(length - done), offset + done);
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0)
                        break;
                    done += n;
                }
                return done;
            },
            size);
    }
    // A file of exactly 128 bytes also leaves with an empty Version, but its ID3v2 result is
    // already set.
    if (st.st_size <= kTrailerSize)
        return tag;

    char trailer[kTrailerSize];
    // A failed read counts as having no trailer, not as an error.
    if (!readTrailer(fd, st.st_size - kTrailerSize, trailer) || TagField(trailer, 0, 3) != "TAG") {
        tag.Version = QStringLiteral("2.0");
        return tag;
    }
    tag.Version = QStringLiteral("1.0");
    tag.Title = TagField(trailer, 3, 30);
    tag.Artist = TagField(trailer, 33, 30);
    tag.Album = TagField(trailer, 63, 30);
    tag.Year = TagField(trailer, 93, 4);
    tag.Comment = TagField(trailer, 97, 30);
    const auto byte = [&](int i) { return static_cast<int>(static_cast<unsigned char>(trailer[i])); };
    // Offset 125 is the comment's 29th byte. A zero there ends Comment at or before it, so the
    // track number at 126 never shows up in the comment's text.
    if (byte(125) == 0) {
        tag.Version = QStringLiteral("1.1");
        tag.Track = byte(126);
    }
    // The unsigned cast in byte keeps this within 0 to 255, so it can index the 256 entries of
    // GenreNames.
    tag.Genre = byte(127);
    return tag;
}

std::optional<QStringList> tagColumns(const MP3TAG& tag, const std::optional<Id3v2Fields>& id3v2)
{
    const bool v1 = tag.Version == QLatin1String("1.0") || tag.Version == QLatin1String("1.1");
    if (!v1 && !id3v2)
        return std::nullopt;
    const auto text = [v1](const std::optional<QString>& field, const QByteArray& trailer) {
        return field ? *field : v1 ? platform::text::decode(trailer) : QString();
    };
    const Id3v2Fields fields = id3v2.value_or(Id3v2Fields{});
    // A track of 0 from the ID3v2 tag, as "A3" gives, is still present and hides the trailer's
    // number.
    const int track = fields.track ? *fields.track : v1 ? tag.Track : 0;
    const QString genre = fields.genre ? *fields.genre
                          : v1         ? QString::fromLatin1(GenreNames[static_cast<size_t>(tag.Genre)])
                                       : QString();
    return QStringList{text(fields.artist, tag.Artist), text(fields.album, tag.Album), QString::number(track),
                       text(fields.title, tag.Title), genre};
}
