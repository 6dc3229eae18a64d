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
    UpdatePlan plan()
    {
        return planUpdate(rows, QStringLiteral("/m"), entries,
                          [this](const QString& path) { return sizes.count(path) ? sizes.at(path) : -1; });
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

} // namespace
