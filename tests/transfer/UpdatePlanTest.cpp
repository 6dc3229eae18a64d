// What bringing a folder in step with a changed list takes, worked out before anything is written.
#include <map>

#include <gtest/gtest.h>

#include "platform/text/SizeText.h"
#include "support/QtPrinters.h"
#include "tracklist/TrackRows.h"
#include "transfer/reorder/MediumUpdate.h"

namespace {

class UpdatePlanning : public ::testing::Test {
protected:
    void row(const QString& caption, std::int64_t bytes = 100)
    {
        const QString source = QStringLiteral("/music/") + QString::number(rows.count());
        sizes[source] = bytes;
        rows.append({caption, {platform::text::InsertCommas(QString::number(bytes)), source}, bytes});
    }
    void onMedium(const char* name, std::int64_t bytes = 100, bool folder = false)
    {
        entries.names << QByteArray(name);
        entries.isFolder << folder;
        sizes[QStringLiteral("/m/") + QString::fromUtf8(name)] = bytes;
    }
    UpdatePlan plan(bool numbered = false)
    {
        return planUpdate(
            rows, QStringLiteral("/m"), entries,
            [this](const QString& path) { return sizes.count(path) ? sizes.at(path) : -1; }, numbered);
    }
    TrackRows rows;
    platform::fs::DirectoryListing entries;
    std::map<QString, std::int64_t> sizes;
};

TEST_F(UpdatePlanning, CopiesWhatIsMissingAndNamesWhatTheListLost)
{
    row(QStringLiteral("kept.mp3"));
    row(QStringLiteral("new.mp3"), 300);
    row(QStringLiteral("Case.mp3"));
    row(QStringLiteral("new.mp3"));        // twice in the list: copied once
    row(QStringLiteral("changed.mp3"), 5); // there with another size: never overwritten either
    row(QStringLiteral("../out.mp3"));     // no plain name: never copied
    onMedium("kept.mp3");
    onMedium("CASE.MP3");
    onMedium("changed.mp3", 9);
    onMedium("gone.mp3", 40);
    onMedium("GONE2.MP3", 2);
    onMedium("notes.txt");          // not an MP3 file: never deleted
    onMedium("album.mp3", 0, true); // a folder: never deleted
    const UpdatePlan p = plan();
    EXPECT_EQ(p.toCopy, std::vector<int>{1});
    EXPECT_EQ(p.copyBytes, 300);
    EXPECT_EQ(p.unlisted, (QList<QByteArray>{"gone.mp3", "GONE2.MP3"}));
    EXPECT_EQ(p.unlistedBytes, 42);
    EXPECT_TRUE(updateFits(p, false, 300));
    EXPECT_FALSE(updateFits(p, false, 299));
    EXPECT_TRUE(updateFits(p, true, 258));
    // The second new.mp3 is named in the one question: only the first row of a name is copied.
    EXPECT_EQ(p.sameName, QStringList{QStringLiteral("new.mp3")});
    EXPECT_TRUE(updateQuestion(p).contains(QStringLiteral("同じ名前の曲が1個あります。")));
    EXPECT_TRUE(updateQuestion(p).contains(QStringLiteral("：\n　new.mp3")));
}

TEST_F(UpdatePlanning, TheQuestionSaysExactlyWhatWillHappen)
{
    row(QStringLiteral("a.mp3"));
    row(QStringLiteral("b.mp3"));
    row(QStringLiteral("c.mp3"));
    onMedium("c.mp3");
    for (int i = 0; i < 17; ++i)
        onMedium(QByteArray("old" + QByteArray::number(i) + ".mp3").constData());
    const QString question = updateQuestion(plan());
    EXPECT_TRUE(question.startsWith(
        QStringLiteral("2曲をコピーし、リストにない17個のファイルを削除して、リストの順に並べ直します。")));
    EXPECT_TRUE(question.contains(QStringLiteral("\n　old14.mp3\n　ほか2個")));
    EXPECT_FALSE(question.contains(QStringLiteral("old15.mp3")));
    EXPECT_TRUE(question.endsWith(
        QStringLiteral("「いいえ」で残します（リストの曲のあとに並びます）。「キャンセル」では何も変えません。")));

    entries = {};
    onMedium("c.mp3");
    EXPECT_TRUE(updateQuestion(plan()).startsWith(QStringLiteral("2曲をコピーして、リストの順に並べ直します。")));
    EXPECT_TRUE(updateQuestion(plan()).endsWith(QStringLiteral("よろしいですか？")));
}

// Songs under stale names are the rows' songs, numbered or not: renamed by the reorder, never
// copied again or offered for deletion.
TEST_F(UpdatePlanning, SongsUnderStaleNamesAreRenamedNotCopiedOrDeleted)
{
    row(QStringLiteral("Zebra.mp3"), 20);
    row(QStringLiteral("Apple.mp3"), 10);
    row(QStringLiteral("New.mp3"), 30);
    onMedium("002 Zebra.mp3", 20); // numbered by an earlier run, in another place
    onMedium("Apple.mp3", 10);     // bare
    onMedium("007 New.mp3", 31);   // another size: another song
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered);
        const UpdatePlan p = plan(numbered);
        EXPECT_EQ(p.renamed, numbered ? 2 : 1);
        EXPECT_EQ(p.toCopy, std::vector<int>{2});
        EXPECT_EQ(p.unlisted, QList<QByteArray>{"007 New.mp3"});
        EXPECT_TRUE(updateQuestion(p).contains(
            numbered
                ? QStringLiteral(
                    "\n2曲のファイル名を、オプションの設定に合わせて付け直します（リストでの番号を付けた名前）。")
                : QStringLiteral("\n1曲のファイル名を、オプションの設定に合わせて付け直します（番号のない名前）。")))
            << updateQuestion(p).toStdString();
    }
    // Everything in its place under its name: nothing to change.
    entries = {};
    onMedium("001 Zebra.mp3", 20);
    onMedium("002 Apple.mp3", 10);
    onMedium("003 New.mp3", 30);
    EXPECT_TRUE(plan(true).changesNothing());
    EXPECT_FALSE(plan(false).changesNothing());
}

} // namespace
