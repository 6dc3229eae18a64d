// The names the list's songs have on the medium, and how a folder's names are matched to them.
#include "tracklist/MediumNames.h"

#include <map>

#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "tracklist/TrackRows.h"

namespace {

// Every row gets the same caption, so in the numbered names below the number alone depends on the
// row and on count.
void fill(TrackRows& rows, int count)
{
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("Song.mp3"), {QStringLiteral("1"), QStringLiteral("/m/x")}, 1});
}

// The width is the digit count of the number of rows, but at least three. With 999 rows, row 8
// becomes 009; with 1200 rows, row 0 becomes 0001. Rows count from zero while the written places
// count from one, so row 119 is written as 120.
TEST(MediumNames, ANumberedNameIsThePlaceZeroPaddedToTheRowCountAtLeastThreeDigits)
{
    struct Case {
        int count;
        int row;
        const char* name;
    };
    for (const Case& c : {Case{1, 0, "001 Song.mp3"}, Case{120, 119, "120 Song.mp3"}, Case{999, 8, "009 Song.mp3"},
                          Case{1200, 0, "0001 Song.mp3"}, Case{1200, 1199, "1200 Song.mp3"}}) {
        // The model is new for each case, because fill appends and the width depends on the total.
        TrackRows rows;
        fill(rows, c.count);
        EXPECT_EQ(mediumName(rows, c.row, true), QString::fromUtf8(c.name)) << c.count << " " << c.row;
        EXPECT_EQ(mediumName(rows, c.row, false), QStringLiteral("Song.mp3")) << "off: the caption";
    }
    // The limit of 255 counts UTF-16 units, not encoded bytes: 255 kanji of three UTF-8 bytes each
    // still fit, while 256 ASCII letters do not.
    EXPECT_TRUE(mediumCanHoldName(QString(255, QChar(0x66F2)))) << "255 UTF-16 units, 765 bytes";
    EXPECT_FALSE(mediumCanHoldName(QString(256, QLatin1Char('a'))));
}

// A folder's names against the songs the list wants there; each case gives the entry found for
// each song ("" for none) and whether it was found under a stale name.
TEST(MediumNames, SongsAreFoundUnderTheirNamesThenUnderStaleOnes)
{
    // The name is the one wanted in the folder, number included. The caption is what a stale name
    // must match once its own number is taken off, and the size must then agree as well.
    struct Song {
        const char* name;
        const char* caption;
        int size;
    };
    struct Case {
        const char* what;
        std::vector<Song> songs;
        std::vector<std::pair<const char*, int>> folder; // name and size
        bool caseless;
        bool staleToo;
        std::vector<const char*> found;
        // Runs parallel to found, with one value for each song. A song without an entry is false
        // here.
        std::vector<bool> stale;
    };
    // A wanted name matches whatever the size: 002 ZEBRA.MP3 of 99 is taken for a song of 20. A
    // stale name needs the same size, so 7 Zebra.mp3 counts because both are 20, while 005
    // Intro.mp3 of 11 is refused for a song of 10.
    const std::vector<Case> cases = {
        {"own names, in any case on FAT",
         {{"001 Intro.mp3", "Intro.mp3", 10}, {"002 Zebra.mp3", "Zebra.mp3", 20}},
         {{"002 ZEBRA.MP3", 99}, {"001 Intro.mp3", 10}},
         true,
         true,
         {"001 Intro.mp3", "002 ZEBRA.MP3"},
         {false, false}},
        {"bare and other numbers, with the same size",
         {{"001 Intro.mp3", "Intro.mp3", 10}, {"002 Zebra.mp3", "Zebra.mp3", 20}},
         {{"7 Zebra.mp3", 20}, {"Intro.mp3", 10}},
         true,
         true,
         {"Intro.mp3", "7 Zebra.mp3"},
         {true, true}},
        {"another size is another song",
         {{"001 Intro.mp3", "Intro.mp3", 10}},
         {{"005 Intro.mp3", 11}},
         true,
         true,
         {""},
         {false}},
        {"without stale names only own names count",
         {{"Intro.mp3", "Intro.mp3", 10}},
         {{"003 Intro.mp3", 10}},
         true,
         false,
         {""},
         {false}},
        {"a user's own 01 Intro.mp3 is the row of that name, not the numbered Intro's",
         {{"Intro.mp3", "Intro.mp3", 10}, {"01 Intro.mp3", "01 Intro.mp3", 10}},
         {{"01 Intro.mp3", 10}},
         true,
         true,
         {"", "01 Intro.mp3"},
         {false, false}},
        {"a name that could be stale for two rows is the one's whose caption is all of it",
         {{"001 Intro.mp3", "Intro.mp3", 10}, {"002 01 Intro.mp3", "01 Intro.mp3", 10}},
         {{"01 Intro.mp3", 10}},
         true,
         true,
         {"", "01 Intro.mp3"},
         {false, true}},
        {"another row's own name is never a stale one",
         {{"002 Intro.mp3", "Intro.mp3", 10}, {"001 Intro.mp3", "Intro.mp3", 30}},
         {{"001 Intro.mp3", 10}, {"003 Intro.mp3", 30}},
         true,
         true,
         {"", "001 Intro.mp3"},
         {false, false}},
        {"two rows of one caption find their two songs by size",
         {{"001 Zebra.mp3", "Zebra.mp3", 10}, {"002 Zebra.mp3", "Zebra.mp3", 30}},
         {{"005 Zebra.mp3", 30}, {"004 Zebra.mp3", 10}},
         true,
         true,
         {"004 Zebra.mp3", "005 Zebra.mp3"},
         {true, true}},
        {"case counts where the medium keeps it",
         {{"001 a.mp3", "a.mp3", 10}},
         {{"001 A.mp3", 10}, {"A.mp3", 10}},
         false,
         true,
         {""},
         {false}},
        {"a number needs its space; a space alone is no number",
         {{"001 a.mp3", "a.mp3", 10}},
         {{"12a.mp3", 10}, {" a.mp3", 10}, {"12  a.mp3", 10}},
         true,
         true,
         {""},
         {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WantedSong> wanted;
        for (const Song& song : c.songs)
            wanted.push_back({QString::fromUtf8(song.name), QString::fromUtf8(song.caption)});
        QStringList names;
        for (const auto& [name, size] : c.folder)
            names << QString::fromUtf8(name);
        // Sizes are asked for through two callbacks, the first by position in names and the second
        // by position in wanted, so both lists must keep the order of the case's vectors.
        const SongsFound found = findSongs(
            wanted, names, c.caseless, c.staleToo,
            [&](int entry) { return std::int64_t(c.folder[static_cast<size_t>(entry)].second); },
            [&](int song) { return std::int64_t(c.songs[static_cast<size_t>(song)].size); });
        for (size_t k = 0; k < c.songs.size(); ++k) {
            // A negative entry means nothing was found. It is turned into a null string, which
            // compares equal to the empty one in the table.
            EXPECT_EQ(found.entry[k] < 0 ? QString() : names[found.entry[k]], QString::fromUtf8(c.found[k])) << k;
            EXPECT_EQ(found.stale[k], c.stale[k]) << k;
        }
    }
}

} // namespace
