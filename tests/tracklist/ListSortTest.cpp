// The orders a whole list is arranged in, each as a table of rows and the order they end in.
#include "tracklist/ListSort.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "tracklist/TrackRows.h"

namespace {

struct Row {
    const char* caption;
    const char* path;
    // artist, album, track, title; none for a file without a tag
    std::vector<const char*> tag = {};
};

QStringList arranged(const std::vector<Row>& rows, ListOrder order)
{
    TrackRows model;
    for (const Row& r : rows) {
        TrackRow row;
        row.caption = QString::fromUtf8(r.caption);
        row.subItems << QStringLiteral("1") << QString::fromUtf8(r.path);
        if (!r.tag.empty())
            row.subItems << QString::fromUtf8(r.tag[0]) << QString::fromUtf8(r.tag[1]) << QString::fromUtf8(r.tag[2])
                         << QString::fromUtf8(r.tag[3]) << QStringLiteral("Rock");
        row.bytes = 1;
        model.append(row);
    }
    const std::vector<int> order_ = sortedOrder(model, order);
    model.arrange(order_);
    QStringList captions;
    for (int i = 0; i < model.count(); ++i)
        captions << model.row(i).caption;
    // Undone, the rows stand as they were.
    model.arrange(inverseOrder(order_));
    for (int i = 0; i < model.count(); ++i)
        EXPECT_EQ(model.row(i).caption, QString::fromUtf8(rows[static_cast<size_t>(i)].caption));
    return captions;
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* n : list)
        out << QString::fromUtf8(n);
    return out;
}

TEST(ListSort, ByFileName)
{
    const struct {
        std::vector<Row> rows;
        QStringList expected;
    } cases[] = {
        // numbers as numbers, letters without regard to case, equal names in their order
        {{{"10 song.mp3", "/a/1"}, {"2 song.mp3", "/a/2"}, {"b.mp3", "/a/3"}, {"B.mp3", "/a/4"}, {"a.mp3", "/a/5"}},
         names({"2 song.mp3", "10 song.mp3", "a.mp3", "b.mp3", "B.mp3"})},
        // kana in their order, hiragana and katakana together
        {{{"さくら.mp3", "/a/1"}, {"あおぞら.mp3", "/a/2"}, {"カエル.mp3", "/a/3"}, {"いぬ.mp3", "/a/4"}},
         names({"あおぞら.mp3", "いぬ.mp3", "カエル.mp3", "さくら.mp3"})},
        {{{"one.mp3", "/a/1"}}, names({"one.mp3"})},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(arranged(c.rows, ListOrder::FileName), c.expected);
}

TEST(ListSort, ByFolderKeepsAlbumsTogether)
{
    const std::vector<Row> rows = {
        {"x", "/music/Album 10/01.mp3"}, {"y", "/music/Album 2/02.mp3"}, {"z", "/music/Album 2/01.mp3"},
        {"w", "/music/a.mp3"},           {"v", "/music/Album 2/01.mp3"},
    };
    // "/music/a.mp3": the file a.mp3 against the folders "Album 2" and "Album 10", folder by folder.
    EXPECT_EQ(arranged(rows, ListOrder::Folder), names({"w", "z", "v", "y", "x"}));
}

TEST(ListSort, ByAlbumAndTrackThenTheUntaggedByFolder)
{
    const std::vector<Row> rows = {
        {"untagged b", "/m/b.mp3"},
        {"B-1-10", "/m/1.mp3", {"Band", "First", "10", "Ten"}},
        {"A-2-1", "/m/2.mp3", {"artist", "Second", "1", "One"}},
        {"B-1-2", "/m/3.mp3", {"band", "First", "2", "Two"}},
        {"untagged a", "/m/a.mp3"},
        {"A-1-1", "/m/4.mp3", {"Artist", "First", "1", "Uno"}},
        {"A-1-1 again", "/m/5.mp3", {"Artist", "First", "1", "Uno"}},
    };
    EXPECT_EQ(arranged(rows, ListOrder::AlbumTrack),
              names({"A-1-1", "A-1-1 again", "A-2-1", "B-1-2", "B-1-10", "untagged a", "untagged b"}));
}

TEST(ListSort, Reversed)
{
    EXPECT_EQ(arranged({{"1", "/1"}, {"2", "/2"}, {"3", "/3"}}, ListOrder::Reversed), names({"3", "2", "1"}));
}

} // namespace
