// The check at the end of a run, against a made-up medium.
#include "transfer/medium/OrderCheck.h"

#include <cerrno>
#include <map>

#include <gtest/gtest.h>

#include <QMap>

#include "support/QtPrinters.h"

namespace {

class OrderCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        seams.list = [this](const QString& folder) {
            ++listings;
            return disk.value(folder);
        };
        seams.size = [this](const QString& path) { return sizes.count(path) ? sizes.at(path) : -1; };
        seams.keepsEntryOrder = [this](const QString& folder) { return folder != QStringLiteral("/ext4"); };
    }
    // A row of the list copied (or not) into folder, its source of the given size.
    void pass(const QString& folder, const QString& name, bool copied, std::int64_t size = 100)
    {
        const QString source = QStringLiteral("/music/") + name;
        sizes[source] = size;
        passes.push_back({static_cast<int>(passes.size()), folder, name, source, copied});
    }
    // Puts names on the medium in this order, each with the size its source has.
    void onMedium(const QString& folder, const QStringList& names)
    {
        disk[folder] = names;
        for (const QString& name : names)
            sizes[folder + QLatin1Char('/') + name] =
                sizes.count(QStringLiteral("/music/") + name) ? sizes[QStringLiteral("/music/") + name] : 1;
    }
    OrderCheckSeams seams;
    std::vector<TransferPass> passes;
    QMap<QString, QStringList> disk;
    std::map<QString, std::int64_t> sizes;
    int listings = 0;
};

TEST_F(OrderCheck, AllInListOrder)
{
    for (const char* name : {"c.mp3", "a.mp3", "b.mp3"})
        pass(QStringLiteral("/fat"), QString::fromLatin1(name), true);
    onMedium(QStringLiteral("/fat"),
             {QStringLiteral("old.txt"), QStringLiteral("c.mp3"), QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
    const OrderReport report = checkOrder(passes, seams);
    EXPECT_EQ(report.copied, 3);
    EXPECT_EQ(report.outOfOrder, 0);
    EXPECT_TRUE(report.orderChecked);
    EXPECT_TRUE(report.notArrived.empty());
    EXPECT_EQ(listings, 1) << "one listing per run";
    EXPECT_EQ(orderSentence(report, OrderRemedy::Update),
              QStringLiteral("リストのMP3ファイル3個は、転送先ですべてリストの順に並んでいます。"));
}

TEST_F(OrderCheck, FilesThatTookEarlierSlotsAreOutOfOrder)
{
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3", "4.mp3"})
        pass(QStringLiteral("/fat"), QString::fromLatin1(name), true);
    // 3 and 4 went into holes left by deleted files, before 1.
    onMedium(QStringLiteral("/fat"),
             {QStringLiteral("3.mp3"), QStringLiteral("4.mp3"), QStringLiteral("1.mp3"), QStringLiteral("2.mp3")});
    const OrderReport report = checkOrder(passes, seams);
    EXPECT_EQ(report.outOfOrder, 2);
    EXPECT_EQ(orderSentence(report, OrderRemedy::Update),
              QStringLiteral("リストのMP3ファイルのうち2個が、転送先でリストの順に並んでいません。"
                             "「転送先をリストに合わせる」で、コピーし直さずに並べ直せます。"));
    EXPECT_TRUE(
        orderSentence(report, OrderRemedy::EmptyAndTransfer)
            .endsWith(QStringLiteral("「MP3を全部削除する」で転送先を空にしてから、もう一度転送してください。")));
}

TEST_F(OrderCheck, FilesNotOnTheMediumWholeAreNamedByTheirRows)
{
    pass(QStringLiteral("/fat"), QStringLiteral("a.mp3"), true);
    pass(QStringLiteral("/fat"), QStringLiteral("full.mp3"), false);    // the medium was full
    pass(QStringLiteral("/fat"), QStringLiteral("cut.mp3"), true, 500); // cut short on the medium
    pass(QStringLiteral("/fat"), QStringLiteral("there.mp3"), false);   // already there from before
    onMedium(QStringLiteral("/fat"), {QStringLiteral("a.mp3"), QStringLiteral("there.mp3"), QStringLiteral("cut.mp3")});
    sizes[QStringLiteral("/fat/cut.mp3")] = 200;
    const OrderReport report = checkOrder(passes, seams);
    EXPECT_EQ(report.notArrived, (std::vector<int>{1, 2}));
    EXPECT_EQ(report.copied, 2);
    EXPECT_EQ(report.outOfOrder, 0);
    EXPECT_EQ(report.copiedInPlace, 1) << "the cut file is not in place";
    EXPECT_EQ(report.present, 2) << "a.mp3 from this run, there.mp3 from an earlier one";
    EXPECT_EQ(report.otherSize, 1) << "cut.mp3 stands there with another size";
    EXPECT_EQ(orderSentence(report, OrderRemedy::Update),
              QStringLiteral("リストのMP3ファイル2個は、転送先ですべてリストの順に並んでいます。"
                             "リストのMP3ファイルのうち2個は、転送先にありません（赤い行）。"
                             "そのうち1個は、同じ名前でサイズの違うファイルが転送先にあるため、上書きしていません。"));
}

TEST_F(OrderCheck, AFileSystemThatDoesNotKeepEntryOrderIsNotJudged)
{
    pass(QStringLiteral("/ext4"), QStringLiteral("a.mp3"), true);
    pass(QStringLiteral("/ext4"), QStringLiteral("b.mp3"), true);
    onMedium(QStringLiteral("/ext4"), {QStringLiteral("b.mp3"), QStringLiteral("a.mp3")}); // hash order
    const OrderReport report = checkOrder(passes, seams);
    EXPECT_FALSE(report.orderChecked);
    EXPECT_EQ(report.outOfOrder, 0);
    EXPECT_EQ(orderSentence(report, OrderRemedy::Update),
              QStringLiteral("MP3ファイルを2個転送しました。転送先がFAT形式ではないため、並び順は確かめていません。"));
}

// The whole folder is judged, not just what one run copied: two songs added at the end of a folder
// in order are out of order when they belong in the middle.
TEST_F(OrderCheck, FilesAnEarlierRunPutThereCountToo)
{
    pass(QStringLiteral("/fat"), QStringLiteral("1.mp3"), false);
    pass(QStringLiteral("/fat"), QStringLiteral("new.mp3"), true);
    pass(QStringLiteral("/fat"), QStringLiteral("2.mp3"), false);
    onMedium(QStringLiteral("/fat"), {QStringLiteral("1.mp3"), QStringLiteral("2.mp3"), QStringLiteral("new.mp3")});
    const OrderReport report = checkOrder(passes, seams);
    EXPECT_EQ(report.present, 3);
    EXPECT_EQ(report.outOfOrder, 1);
}

// On FAT and exFAT a name is found whatever its case ("a.mp3" written by Windows shows as "A.MP3");
// a name the list holds twice counts once, so it never makes the list look out of order.
TEST_F(OrderCheck, NamesMatchAsTheMediumMatchesThem)
{
    pass(QStringLiteral("/fat"), QStringLiteral("song a.mp3"), false);
    pass(QStringLiteral("/fat"), QStringLiteral("b.mp3"), false);
    pass(QStringLiteral("/fat"), QStringLiteral("Song A.mp3"), false);
    onMedium(QStringLiteral("/fat"), {QStringLiteral("SONG A.MP3"), QStringLiteral("B.MP3")});
    sizes[QStringLiteral("/fat/SONG A.MP3")] = 100;
    sizes[QStringLiteral("/fat/B.MP3")] = 100;
    const OrderReport report = checkOrder(passes, seams);
    EXPECT_TRUE(report.notArrived.empty());
    EXPECT_EQ(report.present, 2);
    EXPECT_EQ(report.outOfOrder, 0);
    EXPECT_EQ(report.sameName, std::vector<int>{2}) << "the later row of one name is counted apart";
    const RedRows red = redRowsOf(report);
    EXPECT_EQ(red.rows, std::vector<int>{2});
    EXPECT_TRUE(red.reasons.at(0).contains(QStringLiteral("同じ名前")));
    EXPECT_TRUE(orderSentence(report, OrderRemedy::Update).contains(QStringLiteral("うち1個は、同じ名前の曲")));
    pass(QStringLiteral("/ext4"), QStringLiteral("c.mp3"), false);
    onMedium(QStringLiteral("/ext4"), {QStringLiteral("C.MP3")});
    sizes[QStringLiteral("/ext4/C.MP3")] = 100;
    EXPECT_EQ(checkOrder(passes, seams).notArrived, std::vector<int>{3}) << "elsewhere case counts";
}

// A medium out of reach is no medium without songs: nothing is counted missing, no row turns red,
// and one sentence says the folder cannot be read.
TEST_F(OrderCheck, AFolderThatCannotBeReadIsNotAFolderWithoutSongs)
{
    for (const int error : {ENOTCONN, ECONNABORTED, ENODEV, ENXIO, ENOMEDIUM, ESHUTDOWN, EIO}) {
        SCOPED_TRACE(error);
        OrderCheckSeams gone = seams;
        gone.list = [error](const QString&) { return FolderNames({}, error); };
        passes.clear();
        pass(QStringLiteral("/fat"), QStringLiteral("a.mp3"), true);
        pass(QStringLiteral("/fat"), QStringLiteral("b.mp3"), false);
        const OrderReport report = checkOrder(passes, gone);
        EXPECT_TRUE(report.notArrived.empty());
        EXPECT_TRUE(redRowsOf(report).rows.empty());
        const QString said = orderSentence(report, OrderRemedy::Update);
        EXPECT_TRUE(said.startsWith(QStringLiteral("MP3ファイルを1個転送しました。転送先 /fat を読めません（")))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("転送先にありません")));
    }
    EXPECT_EQ(orderSentence(checkOrder(passes,
                                       [&] {
                                           OrderCheckSeams gone = seams;
                                           gone.list = [](const QString&) { return FolderNames({}, ENOTCONN); };
                                           return gone;
                                       }()),
                            OrderRemedy::Update),
              QStringLiteral("MP3ファイルを1個転送しました。転送先 /fat を読めません（メディアが見つかりません）。"));
}

TEST_F(OrderCheck, NothingOnTheMediumAndNothingCopiedSaysNothingOfTheOrder)
{
    pass(QStringLiteral("/fat"), QStringLiteral("a.mp3"), false);
    EXPECT_EQ(orderSentence(checkOrder(passes, seams), OrderRemedy::Update),
              QStringLiteral("リストのMP3ファイルのうち1個は、転送先にありません（赤い行）。"));
    EXPECT_EQ(orderSentence(checkOrder({}, seams), OrderRemedy::Update), QString());
    // In brief: no song stands in order in a folder that holds none; only what is missing is said.
    EXPECT_EQ(verdictInBrief(checkOrder(passes, seams)), QStringLiteral("転送先：1曲なし"));
    EXPECT_EQ(verdictInBrief(checkOrder({}, seams)), QStringLiteral("転送先：0曲"));
}

// With numbered names a song under a stale name is there, and out of order: its row turns red
// with the name it has, and the sentence says so. Without them, only exact names count.
TEST_F(OrderCheck, ASongUnderAStaleNameIsThereButOutOfOrder)
{
    const auto numberedPass = [&](const QString& name, const QString& caption) {
        pass(QStringLiteral("/fat"), caption, false);
        passes.back().name = name;
        passes.back().caption = caption;
    };
    numberedPass(QStringLiteral("001 Zebra.mp3"), QStringLiteral("Zebra.mp3"));
    numberedPass(QStringLiteral("002 Apple.mp3"), QStringLiteral("Apple.mp3"));
    onMedium(QStringLiteral("/fat"), {QStringLiteral("001 Zebra.mp3"), QStringLiteral("Apple.mp3")});
    sizes[QStringLiteral("/fat/001 Zebra.mp3")] = 100;
    sizes[QStringLiteral("/fat/Apple.mp3")] = 100;
    const OrderReport report = checkOrder(passes, seams, true);
    EXPECT_EQ(report.present, 2);
    EXPECT_EQ(report.outOfOrder, 1);
    EXPECT_TRUE(report.notArrived.empty());
    EXPECT_EQ(report.songs.back().second, QStringLiteral("Apple.mp3")) << "the playlist names it as it stands";
    const RedRows red = redRowsOf(report);
    EXPECT_EQ(red.rows, std::vector<int>{1});
    EXPECT_EQ(red.reasons, std::vector<QString>{
                               QStringLiteral("転送先では Apple.mp3 という名前で、リストでの位置と合っていません。")});
    EXPECT_EQ(
        orderSentence(report, OrderRemedy::Update),
        QStringLiteral("リストのMP3ファイルのうち1個が、転送先でリストの順に並んでいません。"
                       "「転送先をリストに合わせる」で、コピーし直さずに並べ直せます。"
                       "リストのMP3ファイルのうち1個は、転送先でリストでの位置と合わない名前になっています（赤い行）。"
                       "「転送先をリストに合わせる」で名前も直せます。"));
    EXPECT_EQ(verdictInBrief(report), QStringLiteral("転送先：1曲がリストの順に並んでいません"));
    const OrderReport exact = checkOrder(passes, seams, false);
    EXPECT_EQ(exact.present, 1);
    EXPECT_EQ(exact.notArrived, std::vector<int>{1});
}

} // namespace
