/*
 * Checks how the ID3v1 trailer, the last 128 bytes of an MP3 file, is read into a tag. The tests
 * build a sample trailer, change a field or a byte, write it behind some filler and compare what
 * ReadMP3Tag returns. The version tells the outcomes apart: 1.0 or 1.1 for a trailer that was
 * found, 2.0 for a longer file without one, and empty for a file of 128 bytes or less. Text fields
 * are compared as raw bytes. The field cutter, the genre names and the error for a file that
 * cannot be opened are tested apart from that.
 */
#include "tracklist/tags/Mp3Tag.h"

#include <cstring>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Exception.h"
#include "support/Fixtures.h"

namespace {

// Works on its own copy, so the calls can be nested to change several bytes while the shared
// trailer stays intact for the other cases.
QByteArray withByte(QByteArray bytes, int index, char value)
{
    bytes[index] = value;
    return bytes;
}

// A tag with a track number, which reads back as version 1.1. The cases below change what they
// test and rely on the remaining values, such as track 7 and genre 17.
fixtures::Tag sample()
{
    fixtures::Tag tag;
    tag.title = "Title";
    tag.artist = "Artist";
    tag.album = "Album";
    tag.year = "1999";
    tag.comment = "Comment";
    tag.track = 7;
    tag.genre = 17;
    return tag;
}

} // namespace

TEST(Mp3Tag, TrailerEdgeCases)
{
    QTemporaryDir dir;
    const QByteArray full = fixtures::trailer(sample());
    // The comment field starts at byte 97, so 28 letters put the space at byte 125 and the five at
    // 126. As byte 125 is not zero, the five belongs to the comment and is no track number:
    // version 1.0, track 0.
    const fixtures::Tag v10 = [] {
        fixtures::Tag t = sample();
        t.track = -1;
        t.comment = QByteArray(28, 'c') + QByteArray("\x20\x05");
        return t;
    }();

    // The size decides before the content does: 128 bytes of perfect trailer give no version and
    // no title, and one byte in front of them makes the same trailer readable.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* version;
        QByteArray title;
        int track;
        int genre;
    } cases[] = {
        {"empty", QByteArray(), "", QByteArray(), 0, 0},
        {"exactly 128 bytes of trailer", full, "", QByteArray(), 0, 0},
        {"129 bytes", QByteArray(1, 'x') + full, "1.1", "Title", 7, 17},
        {"no trailer", QByteArray(500, 'x'), "2.0", QByteArray(), 0, 0},
        {"lower-case tag", QByteArray(10, 'x') + withByte(withByte(withByte(full, 0, 't'), 1, 'a'), 2, 'g'), "2.0",
         QByteArray(), 0, 0},
        {"TA then zero", QByteArray(10, 'x') + withByte(full, 2, '\0'), "2.0", QByteArray(), 0, 0},
        {"30-byte title",
         QByteArray(10, 'x') +
             [] {
                 // A title of 30 bytes fills its field and leaves no NUL to end it, so reading has
                 // to stop at the field's length and not run on into the artist.
                 fixtures::Tag t = sample();
                 t.title = QByteArray(30, 'T');
                 return fixtures::trailer(t);
             }(),
         "1.1", QByteArray(30, 'T'), 7, 17},
        {"space-padded title",
         QByteArray(10, 'x') +
             [] {
                 // Padding with spaces is part of the value: nothing is trimmed, and the title
                 // keeps its 27 spaces.
                 fixtures::Tag t = sample();
                 t.title = "abc" + QByteArray(27, ' ');
                 return fixtures::trailer(t);
             }(),
         "1.1", "abc" + QByteArray(27, ' '), 7, 17},
        {"byte 125 space, 126 five", QByteArray(10, 'x') + fixtures::trailer(v10), "1.0", "Title", 0, 17},
        {"track 200 is unsigned",
         QByteArray(10, 'x') +
             [] {
                 fixtures::Tag t = sample();
                 // As a signed char, 200 would come out as -56.
                 t.track = 200;
                 return fixtures::trailer(t);
             }(),
         "1.1", "Title", 200, 17},
        {"125 and 126 zero",
         QByteArray(10, 'x') +
             [] {
                 fixtures::Tag t = sample();
                 // A zero at byte 125 makes the tag 1.1 even if the track byte after it is zero
                 // too.
                 t.track = 0;
                 return fixtures::trailer(t);
             }(),
         "1.1", "Title", 0, 17},
        {"genre 255",
         QByteArray(10, 'x') +
             [] {
                 fixtures::Tag t = sample();
                 // Has to stay 255 and not turn into -1, because the number is an index into the
                 // 256 entries of GenreNames.
                 t.genre = 255;
                 return fixtures::trailer(t);
             }(),
         "1.1", "Title", 7, 255},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString path = fixtures::writeFile(dir.path(), QStringLiteral("f%1.mp3").arg(n++), c.bytes);
        const MP3TAG tag = ReadMP3Tag(path);
        EXPECT_EQ(tag.Version, QString::fromLatin1(c.version)) << c.name;
        EXPECT_EQ(tag.Title, c.title) << c.name;
        EXPECT_EQ(tag.Track, c.track) << c.name;
        EXPECT_EQ(tag.Genre, c.genre) << c.name;
        // The table checks the title alone; without a trailer the other text fields have to be
        // empty too.
        if (tag.Version.isEmpty() || tag.Version == QLatin1String("2.0")) {
            EXPECT_TRUE(tag.Artist.isEmpty() && tag.Album.isEmpty() && tag.Year.isEmpty() && tag.Comment.isEmpty())
                << c.name;
        }
    }
}

TEST(Mp3Tag, FieldsOfACompleteTag)
{
    QTemporaryDir dir;
    fixtures::Tag t = sample();
    t.artist = QByteArray("\x8e\x52\x93\x63"); // 山田 in CP932, kept as bytes
    const MP3TAG tag = ReadMP3Tag(fixtures::writeMp3(dir.path(), QStringLiteral("a.mp3"), 1000, &t));
    EXPECT_EQ(tag.Artist, QByteArray("\x8e\x52\x93\x63"));
    EXPECT_EQ(tag.Album, QByteArray("Album"));
    EXPECT_EQ(tag.Year, QByteArray("1999"));
    EXPECT_EQ(tag.Comment, QByteArray("Comment"));
}

// In version 1.0 the comment owns all 30 bytes. Cutting it at 28, as the 1.1 layout would, loses
// the last two.
TEST(Mp3Tag, ACommentRunsOnThroughBytes125And126InAVersion10Tag)
{
    QTemporaryDir dir;
    fixtures::Tag t = sample();
    t.track = -1;
    t.comment = QByteArray(28, 'c') + QByteArray("\x20\x05");
    const MP3TAG tag = ReadMP3Tag(fixtures::writeMp3(dir.path(), QStringLiteral("a.mp3"), 10, &t));
    EXPECT_EQ(tag.Comment, QByteArray(28, 'c') + QByteArray("\x20\x05"));
}

TEST(Mp3Tag, TagFieldStopsAtTheFirstNul)
{
    char trailer[128] = {};
    // Copied by length, since a string copy would end at the NUL and leave out the cd that must
    // not show up in the field.
    std::memcpy(trailer + 3, "ab\0cd", 5);
    EXPECT_EQ(TagField(trailer, 3, 30), QByteArray("ab"));
    std::memset(trailer + 3, 'z', 30);
    EXPECT_EQ(TagField(trailer, 3, 30), QByteArray(30, 'z'));
}

// Names are compared letter for letter as the table spells them. The entries 148 and 250 are empty
// strings, not null pointers, and lie just inside the named neighbours 147 and 251.
TEST(Mp3Tag, GenreTable)
{
    EXPECT_STREQ(GenreNames[0], "Blues");
    EXPECT_STREQ(GenreNames[29], "Juzz+Funk");
    EXPECT_STREQ(GenreNames[136], "Chiristian Gangsta Rap");
    EXPECT_STREQ(GenreNames[145], "Anime");
    EXPECT_STREQ(GenreNames[147], "Synthpop");
    EXPECT_STREQ(GenreNames[148], "");
    EXPECT_STREQ(GenreNames[250], "");
    EXPECT_STREQ(GenreNames[251], "Seiyu");
    EXPECT_STREQ(GenreNames[254], "Tokusatsu");
    EXPECT_STREQ(GenreNames[255], "Anime");
}

TEST(Mp3Tag, AFileThatCannotBeOpenedRaisesTheOpenErrorWithItsPath)
{
    QTemporaryDir dir;
    // The second path is the folder itself: it exists, but it cannot be opened as a file and has
    // to raise the same error as a missing one.
    for (const QString& path : {dir.path() + QStringLiteral("/missing.mp3"), dir.path()}) {
        try {
            ReadMP3Tag(path);
            FAIL() << "no error for " << path.toStdString();
        } catch (const platform::FileOpenError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("ファイル %1 は開けません").arg(path));
        }
    }
}
