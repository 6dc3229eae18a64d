// Playlists of other players read from their bytes, and the entries found on this machine.
#include "tracklist/playlists/Playlist.h"

#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/text/Codec.h"
#include "support/Fixtures.h"

namespace {

// Turns the expected names from UTF-8 literals into strings, so the tables can hold names such as
// 表.mp3 as plain text.
QStringList L(const std::vector<const char*>& names)
{
    QStringList out;
    for (const char* name : names)
        out << QString::fromUtf8(name);
    return out;
}

// Gives each test a temporary folder of small files whose names are awkward to read from a
// playlist: spaces, a number sign, a percent sign, an equals sign, an ampersand and letters
// outside ASCII.
class Playlists : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Both a.mp3 and A.MP3 are created, so the folder has to be on a file system that tells
        // case apart. The name x%41.mp3 holds a real percent sign, and tune.ogg is there to be
        // refused for its extension.
        for (const char* name : {"a.mp3", "b #1.mp3", "sub/c.mp3", "表.mp3", "café.mp3", "x%41.mp3", "sp ace.mp3",
                                 "x=y.mp3", "a&b.mp3", "A.MP3", "tune.ogg", "sub/deeper/d.mp3"}) {
            const QString path = folder() + QLatin1Char('/') + QString::fromUtf8(name);
            // The parent folder is made first, because sub and sub/deeper do not exist yet.
            QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
            fixtures::writeFile(folder(), QString::fromUtf8(name), QByteArray(100, '\xAA'));
        }
        // A folder with a song's name: the path exists and the extension fits, but it must not be
        // added.
        QDir().mkpath(folder() + QStringLiteral("/folder.mp3"));
    }
    QString folder() const { return dir.path(); }

    // What a playlist of these bytes, named name in the folder, loads: each entry's file relative
    // to the folder, or "-" for an entry that is not added. "no playlist" when it is none.
    QStringList loaded(const QByteArray& bytes, const QString& name)
    {
        // The playlist itself is not written to disk. Its path serves for the extension, which
        // gives the kind, and for the folder that relative entries start from.
        const QString path = folder() + QLatin1Char('/') + name;
        const PlaylistContent content = readPlaylist(bytes, path);
        // Kept apart from a playlist without entries, which gives an empty list: an empty m3u8 is
        // still a playlist, while an MP3 under that name is none.
        if (!content.isPlaylist)
            return {QStringLiteral("no playlist")};
        QStringList out;
        for (const PlaylistEntry& entry : content.entries) {
            const auto file = resolvePlaylistEntry(entry, path);
            // An entry that is not found leaves a dash in its place, so the tables also check the
            // position of what was refused.
            out << (file ? QDir(folder()).relativeFilePath(*file) : QStringLiteral("-"));
        }
        return out;
    }
    QByteArray abs(const char* name) const { return (folder() + QLatin1Char('/')).toUtf8() + name; }

    QTemporaryDir dir;
};

TEST_F(Playlists, M3uLinesAndEntries)
{
    const QByteArray here = folder().toUtf8();
    // An entry is tried as it stands before its escapes are decoded: x%41.mp3 exists and is taken,
    // while sp%20ace.mp3 does not and becomes sp ace.mp3. The case with a NUL gives its length,
    // 13, because the literal would otherwise end at the NUL.
    const struct {
        const char* what;
        QByteArray bytes;
        std::vector<const char*> expected;
    } cases[] = {
        {"extended M3U, CR LF", "#EXTM3U\r\n#EXTINF:12,A - B\r\n#EXTVLCOPT:x\r\na.mp3\r\n", {"a.mp3"}},
        {"byte-order mark, LF, no last line end",
         "\xEF\xBB\xBF"
         "a.mp3\nsub/c.mp3",
         {"a.mp3", "sub/c.mp3"}},
        {"lone CR, # in a name", "a.mp3\rb #1.mp3\r", {"a.mp3", "b #1.mp3"}},
        {"comments after spaces, blank lines", "  # note\n\t\n\n   \na.mp3\n", {"a.mp3"}},
        {"backslashes", "sub\\c.mp3\r\nsub\\deeper\\d.mp3\r\n", {"sub/c.mp3", "sub/deeper/d.mp3"}},
        {"absolute path", abs("sub/c.mp3") + "\n", {"sub/c.mp3"}},
        {"file URIs",
         "file://" + here + "/sp%20ace.mp3\nfile://localhost" + here + "/a.mp3\nFILE:" + here
             + "/%e8%a1%a8.mp3\nfile://" + here + "/%E8%A1%A8.mp3\n",
         {"sp ace.mp3", "a.mp3", "表.mp3", "表.mp3"}},
        {"remote and other hosts",
         "http://example.org/a.mp3\nsmb://host/a.mp3\nfile://otherhost" + here + "/a.mp3\n",
         {"-", "-", "-"}},
        {"missing, folder, other extension", "none.mp3\nfolder.mp3\ntune.ogg\nsub\n", {"-", "-", "-", "-"}},
        {"NUL, %00 and invalid escapes",
         QByteArray("a.mp3\nb\0.mp3\n", 13) + "file://" + here + "/a%00.mp3\nfile://" + here + "/a%zz.mp3\na.mp3\n",
         {"a.mp3", "-", "-", "-", "a.mp3"}},
        {"spaces and tabs around", "  a.mp3\t\n", {"a.mp3"}},
        {"VLC's escapes, a real %41 first", "sp%20ace.mp3\nx%41.mp3\n", {"sp ace.mp3", "x%41.mp3"}},
        {"the same song twice, any case", "a.mp3\nA.MP3\na.mp3\n", {"a.mp3", "A.MP3", "a.mp3"}},
        {"climbing out of existence", "../../../../../../../../../../../../no/where.mp3\n", {"-"}},
        {"a line longer than any path", QByteArray(10 * 1024 * 1024, 'x') + ".mp3\na.mp3\n", {"-", "a.mp3"}},
        {"empty", "", {}},
        {"= kept in a name", "x=y.mp3\n", {"x=y.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The limit covers both loads of a case. It matters for the line of ten million
        // characters, which has to be refused quickly and without losing the entry after it.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(loaded(c.bytes, QStringLiteral("list.m3u8")), L(c.expected));
        // The same bytes under the older extension, in upper case: UTF-8 is recognised there too,
        // without a byte-order mark.
        EXPECT_EQ(loaded(c.bytes, QStringLiteral("list.M3U")), L(c.expected));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST_F(Playlists, LegacyM3uIsCp932ThenWindows1252)
{
    // 表 is 0x95 0x5C in CP932: its second byte is a backslash, no separator.
    const QByteArray cp932 = platform::text::encodeCp932(QStringLiteral("表.mp3\r\nsub\\c.mp3\r\n"));
    // Makes sure the encoder gives the bytes this test is about, before the results rest on them.
    ASSERT_EQ(cp932.mid(0, 2), QByteArray("\x95\x5C"));
    EXPECT_EQ(loaded(cp932, QStringLiteral("old.m3u")), (L({"表.mp3", "sub/c.mp3"})));
    // In CP932, 0xE9 begins a two-byte character and a dot cannot be its second byte, so that line
    // falls back to Windows-1252. The lines before it still read as CP932, so one file may hold
    // both.
    EXPECT_EQ(loaded(cp932 + "caf\xE9.mp3\r\n", QStringLiteral("old.m3u")), (L({"表.mp3", "sub/c.mp3", "café.mp3"})));
    EXPECT_EQ(loaded("caf\xE9.mp3\r\n", QStringLiteral("w.m3u")), L({"café.mp3"}));
}

TEST_F(Playlists, PlsFilesInTheOrderOfTheirNumbers)
{
    // Entries are ordered by number, not as text, so File10 comes after file2. A gap in the
    // numbers leaves no empty entry, the keys are read in any case, and FILE3=x=y.mp3 is split at
    // the first equals sign.
    const struct {
        const char* what;
        QByteArray bytes;
        std::vector<const char*> expected;
    } cases[] = {
        {"numbers, not lines",
         "[Playlist]\r\nNumberOfEntries=3\r\nfile2=b #1.mp3\r\nFile10=sub/c.mp3\r\nTitle1=x\r\n"
         "; note\r\n# note\r\nFile1=a.mp3\r\nLength1=-1\r\nVersion=2\r\n",
         {"a.mp3", "b #1.mp3", "sub/c.mp3"}},
        {"a missing number, = in a value", "[playlist]\nFILE3=x=y.mp3\nFile1=a.mp3\n", {"a.mp3", "x=y.mp3"}},
        {"other sections ignored",
         "[other]\nFile1=a.mp3\n[playlist]\nFile1=sub\\c.mp3\nFile2=none.mp3\n",
         {"sub/c.mp3", "-"}},
        {"no playlist section", "File1=a.mp3\n", {"no playlist"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(loaded(c.bytes, QStringLiteral("radio.pls")), L(c.expected));
    }
}

TEST_F(Playlists, XspfTrackLocationsWithTheirBases)
{
    const QByteArray here = folder().toUtf8();
    // The root element can be replaced to test other namespaces and names, but the closing tag
    // stays playlist, so a replacement has to open that element to be well formed.
    const auto xspf = [](const QByteArray& inside, const QByteArray& root = "<playlist version=\"1\" "
                                                                            "xmlns=\"http://xspf.org/ns/0/\">") {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + root + inside + "</playlist>\n";
    };
    // A location counts when it is a direct child of a track; those of the playlist or inside an
    // extension are skipped, as are link and meta. Bases add up from the outside in: the
    // playlist's folder, then sub/, then deeper/, then d.mp3.
    const struct {
        const char* what;
        QByteArray bytes;
        std::vector<const char*> expected;
    } cases[] = {
        {"tracks in document order",
         xspf("<location>a.mp3</location><trackList>"
              "<track><title>x</title><location>b%20%231.mp3</location></track>"
              "<track><location>\n  file://"
              + here
              + "/a&amp;b.mp3\n</location></track>"
                "<track><extension application=\"x\"><location>a.mp3</location>"
                "</extension><link rel=\"x\">a.mp3</link><meta rel=\"x\">a.mp3</meta>"
                "<location>sub/c.mp3</location></track></trackList>"),
         {"b #1.mp3", "a&b.mp3", "sub/c.mp3"}},
        {"xml:base composed",
         xspf("<trackList xml:base=\"sub/\"><track><location>c.mp3</location></track>"
              "<track xml:base=\"deeper/\"><location>d.mp3</location></track></trackList>"),
         {"sub/c.mp3", "sub/deeper/d.mp3"}},
        {"a remote base",
         xspf("<trackList xml:base=\"http://example.org/\"><track><location>a.mp3</location>"
              "</track></trackList>"),
         {"-"}},
        {"no namespace",
         xspf("<trackList><track><location>a.mp3</location></track></trackList>", "<playlist version=\"1\">"),
         {"a.mp3"}},
        {"another root", "<?xml version=\"1.0\"?><html><trackList/></html>", {"no playlist"}},
        {"another namespace", xspf("", "<playlist xmlns=\"urn:other\">"), {"no playlist"}},
        {"cut short", xspf("<trackList><track><location>a.mp3</location></track>").left(90), {"no playlist"}},
        {"no XML at all", "a.mp3\n", {"no playlist"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(loaded(c.bytes, QStringLiteral("mix.xspf")), L(c.expected));
    }
}

TEST_F(Playlists, ADocumentTypeIsRefusedBeforeItExpands)
{
    // The entity a is ten letters long, and each one from b to k repeats the one before it ten
    // times, so k would expand to 10 to the power of 11 letters.
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE playlist [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    char previous = 'a';
    // Both letters move on together, so each entity refers to the one just defined.
    for (char name = 'b'; name <= 'k'; ++name, ++previous)
        bomb += QByteArray("<!ENTITY ") + name + " \""
                + QByteArray(10, '&').replace("&", QByteArray("&") + previous + ";") + "\">\n";
    bomb += "]>\n<playlist xmlns=\"http://xspf.org/ns/0/\"><trackList><track><location>&k;</location></track>"
            "</trackList></playlist>\n";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(loaded(bomb, QStringLiteral("bomb.xspf")), L({"no playlist"}));
    // The short limit tells a refusal of the document type apart from a parser that starts to
    // expand it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(Playlists, AnMp3OrBinaryIsNoPlaylistOfAnyKind)
{
    const fixtures::Tag tag{"Title", "Artist", "Album", "2004", "", 3, 13};
    // A stand-alone ID3v1 case: filler that is no text, followed by a trailer with readable words
    // in it. The words must not make it a playlist.
    QByteArray mp3(2000, '\xAA');
    mp3 += fixtures::trailer(tag);
    QByteArray frames;
    // The length is given because the bytes contain NULs, which would otherwise cut each frame
    // short.
    for (int i = 0; i < 200; ++i)
        frames += QByteArray("\xFF\xFB\x90\x64\x00\x00\x00\x00\x0F\x1E", 10);
    const QByteArray id3v2 = QByteArray("ID3\x03\x00\x00\x00\x00\x00\x0A", 10) + frames;
    for (const QString& name :
         {QStringLiteral("x.m3u8"), QStringLiteral("x.m3u"), QStringLiteral("x.pls"), QStringLiteral("x.xspf")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(loaded(mp3, name), L({"no playlist"}));
        EXPECT_EQ(loaded(frames, name), L({"no playlist"}));
        EXPECT_EQ(loaded(id3v2, name), L({"no playlist"}));
        // One MiB of zeros. In the encodings tried here they decode without an error, so decoding
        // alone cannot be what refuses them.
        EXPECT_EQ(loaded(QByteArray(1 << 20, '\0'), name), L({"no playlist"}));
    }
}

TEST(PlaylistWriting, M3uBodyAndNames)
{
    // The body is UTF-8 whatever the extension, and the last path ends with CR LF too.
    EXPECT_EQ(m3uBody({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/表 #1.mp3")}),
              QByteArray("#EXTM3U\r\n/m/a.mp3\r\n/m/\xE8\xA1\xA8 #1.mp3\r\n"));
    // The header line is written even if there are no paths.
    EXPECT_EQ(m3uBody({}), QByteArray("#EXTM3U\r\n"));
    EXPECT_EQ(playlistNameWithExtension(QStringLiteral("/m/mix"), QStringLiteral("m3u")), QStringLiteral("/m/mix.m3u"));
    // A playlist extension already in the name wins over the one passed in, so the result is
    // neither mix.m3u nor mix.m3u8.m3u.
    EXPECT_EQ(playlistNameWithExtension(QStringLiteral("/m/mix.m3u8"), QStringLiteral("m3u")),
              QStringLiteral("/m/mix.m3u8"));
    EXPECT_EQ(playlistKindOf(QStringLiteral("/a/B.M3U8")), PlaylistKind::M3u8);
    EXPECT_EQ(playlistKindOf(QStringLiteral("/a/b.Xspf")), PlaylistKind::Xspf);
    // The whole extension has to match: mpls contains pls but is another kind, and a file named
    // just m3u has no extension at all.
    EXPECT_EQ(playlistKindOf(QStringLiteral("/a/b.mpls")), PlaylistKind::None);
    EXPECT_EQ(playlistKindOf(QStringLiteral("/a/m3u")), PlaylistKind::None);
}

} // namespace
