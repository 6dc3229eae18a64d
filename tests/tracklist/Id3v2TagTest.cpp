// The tag columns of files that another program tagged: written by mutagen where it can, put
// together byte by byte (and read back by mutagen) where it cannot. Each file's columns with the
// ID3v2 option on, and with it off (what the list has always shown).
#include "tracklist/tags/Id3v2Tag.h"

#include <optional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/Fixtures.h"
#include "support/QtPrinters.h"
#include "tracklist/tags/Mp3Tag.h"

namespace {

// Builds the whole set of tagged files afresh in a temporary folder for each test that uses it.
class Id3v2Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        bool missing = false;
        const QString failure = fixtures::makeId3v2Fixtures(folder.path(), &missing);
        // A missing mutagen skips the test on a developer's machine; with CI set it falls through
        // to the assertion and fails instead.
        if (missing && qEnvironmentVariableIsEmpty("CI"))
            GTEST_SKIP() << failure.toStdString() << " (run in CI)";
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
    // The columns of a file as the list would show them.
    std::optional<QStringList> columns(const QString& name, bool id3v2)
    {
        std::int64_t size = 0;
        std::optional<Id3v2Fields> v2;
        // A null third argument is how the option is switched off: v2 then stays empty and
        // tagColumns() has only the ID3v1 tag to work from. The size is an output that these tests
        // do not look at.
        const MP3TAG tag = ReadMP3Tag(folder.filePath(name), size, id3v2 ? &v2 : nullptr);
        return tagColumns(tag, v2);
    }
    QTemporaryDir folder;
};

// In both lists nullopt means that the file has no tag columns at all, which is not the same as
// five columns of empty text.
struct Expected {
    const char* file;
    std::optional<QStringList> on;  // artist, album, track, title, genre with the option on
    std::optional<QStringList> off; // and off
};

// The arguments are UTF-8, so accented and Japanese text can be written directly in the table. A
// track is passed as the text the list shows.
QStringList row(const char* artist, const char* album, const char* track, const char* title, const char* genre)
{
    return {QString::fromUtf8(artist), QString::fromUtf8(album), QString::fromUtf8(track), QString::fromUtf8(title),
            QString::fromUtf8(genre)};
}

// The table also fixes how the two tags combine. In both.mp3 only the title differs between on and
// off, so fields that ID3v2 does not supply keep their ID3v1 values, while v1-only.mp3 looks the
// same either way. Where a tag has no track the column shows 0, but other absent fields show empty
// text.
TEST_F(Id3v2Files, EachFileShowsItsTagColumns)
{
    const std::vector<Expected> cases = {
        {"v23-latin1.mp3", row("Beyoncé", "I Am... Sasha Fierce", "3", "Halo", "Rock"), std::nullopt},
        {"v24-utf8.mp3",
         row("Artist A / Artist B", "アルバム", "7", "夜明けのスキャットと長い長い題名の曲です", "Rock"), std::nullopt},
        {"v24-utf16.mp3", row("宇多田ヒカル", "", "0", "さくら ドロップス", "Remix"), std::nullopt},
        {"v24-utf16be.mp3", row("", "ファースト・ラヴ", "0", "", "Rock"), std::nullopt},
        {"v23-cp932.mp3", row("椎名林檎", "", "0", "ここでキスして。", "Rock & Roll"), std::nullopt},
        {"v23-not-cp932.mp3", row("Björk", "Sigur Rós", "0", "", "Cover"), std::nullopt},
        {"v23-picture.mp3", row("Painter", "", "0", "After the picture", ""), std::nullopt},
        {"both.mp3", row("V1 Artist", "V1 Album", "9", "From ID3v2", "Jazz"),
         row("V1 Artist", "V1 Album", "9", "From ID3v1", "Jazz")},
        {"neither.mp3", std::nullopt, std::nullopt},
        {"v1-only.mp3", row("V1 Artist", "V1 Album", "4", "Only v1", "Blues"),
         row("V1 Artist", "V1 Album", "4", "Only v1", "Blues")},
        {"v22.mp3", row("Old Tagger", "Classic", "5", "Two Two", "Jazz"), std::nullopt},
        {"v23-unsync.mp3", row("Sync\u00ff", "", "0", "\u00ff\u00e0 unsynced", ""), std::nullopt},
        {"v24-frame-unsync.mp3", row("Plain", "", "0", "\u00ff\u00e2 frame unsync", ""), std::nullopt},
        {"v23-extended.mp3", row("", "", "0", "Extended three", ""), std::nullopt},
        {"v24-extended.mp3", row("", "", "0", "Extended four", ""), std::nullopt},
        {"v24-plain-size.mp3", row("After", "", "0", QByteArray(255, 'L').constData(), ""), std::nullopt},
        {"v23-compressed.mp3", row("", "", "0", "Plain title", ""), std::nullopt},
        {"v23-cut.mp3", row("", "", "0", "Whole", ""), std::nullopt},
        {"v23-past-end.mp3", row("", "", "0", "Short file", ""), std::nullopt},
    };
    // A fixture added to the script without a row in the table stops the test here, as does a row
    // whose file was not made.
    ASSERT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), static_cast<qsizetype>(cases.size()))
        << "every fixture has its case";
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(columns(QString::fromLatin1(c.file), true), c.on);
        EXPECT_EQ(columns(QString::fromLatin1(c.file), false), c.off);
    }
}

// The genre frame's forms, and CP932 told from Latin-1.
TEST(Id3v2Text, GenreFormsAndTheJapaneseOfOldTaggers)
{
    // A number in brackets or alone becomes its name, and several references are joined, so
    // (8)(17) gives Jazz / Rock. A doubled opening bracket stands for a literal one. What cannot
    // be resolved, such as (200) or the unclosed (17, is shown as it was written.
    const std::vector<std::pair<const char*, const char*>> genres = {{"(17)", "Rock"},
                                                                     {"17", "Rock"},
                                                                     {"(17)Rock", "Rock"},
                                                                     {"Rock", "Rock"},
                                                                     {"(RX)", "Remix"},
                                                                     {"(CR)", "Cover"},
                                                                     {"(8)(17)", "Jazz / Rock"},
                                                                     {"((Not a ref)", "(Not a ref)"},
                                                                     {"(200)", "(200)"},
                                                                     {"255", "Anime"},
                                                                     {"(17", "(17"}};
    for (const auto& [value, shown] : genres)
        EXPECT_EQ(id3v2GenreText(QString::fromLatin1(value)), QString::fromUtf8(shown)) << value;
    // Two double-byte characters, 92 C5 and 96 BC. Read as Latin-1, the bytes 92 and 96 would be
    // control characters.
    EXPECT_EQ(decodeId3v2Latin1(QByteArray("\x92\xc5\x96\xbc")), QStringLiteral("椎名"));
    // F0 40 is a well-formed CP932 pair, but one without a standard character, so the bytes are
    // read as Latin-1: ð and @.
    EXPECT_EQ(decodeId3v2Latin1(QByteArray("\xf0\x40")), QStringLiteral("\u00f0@")) << "the user-defined area";
    // Each name has a byte that could open a CP932 pair. In Beyoncé nothing follows it, in Café a
    // space does, which cannot be a second byte, and in Björk F6 72 falls in the user-defined
    // area.
    for (const char* latin : {"Bj\xf6rk", "Sigur R\xf3s", "Beyonc\xe9", "Caf\xe9 M\xfcller"})
        EXPECT_EQ(decodeId3v2Latin1(QByteArray(latin)), QString::fromLatin1(latin));
}

// Broken tags end where they break, never past the data, never in a loop.
TEST(Id3v2Text, BrokenTagsGiveWhatWasReadWhole)
{
    // The header announces 127 bytes of tag, far more than the 13 that the frame below supplies,
    // so the reader has to stop at the end of the data as well as at the announced size.
    const QByteArray header = QByteArrayLiteral("ID3\x03\x00\x00\x00\x00\x00\x7f");
    // The frame size of 3 counts the encoding byte and the two letters.
    const QByteArray frame = QByteArrayLiteral("TIT2\x00\x00\x00\x03\x00\x00\x00Ok");
    EXPECT_EQ(readId3v2(header + frame)->title, QStringLiteral("Ok"));
    EXPECT_FALSE(readId3v2(QByteArrayLiteral("ID3\x05\x00\x00\x00\x00\x00\x10")).has_value()) << "version 2.5";
    // A syncsafe byte keeps its top bit clear, and 80 has it set.
    EXPECT_FALSE(readId3v2(QByteArrayLiteral("ID3\x03\x00\x00\x80\x00\x00\x10")).has_value()) << "not syncsafe";
    EXPECT_FALSE(readId3v2(QByteArrayLiteral("ID3")).has_value());
    const QByteArray huge = QByteArrayLiteral("TIT2\x7f\xff\xff\xff\x00\x00\x00Ok");
    // The header is valid here, so a result exists and only its title is absent; a bad header, as
    // in the cases above, gives no result at all.
    EXPECT_FALSE(readId3v2(header + huge)->title.has_value()) << "a frame sized past the tag";
    EXPECT_FALSE(readId3v2(header + QByteArray(200, '\0'))->title.has_value()) << "padding only";
}

} // namespace
