// The reorder's plan and its moves, on an ordinary folder; the medium's own order is tested on
// real FAT and exFAT images in tests/e2e/.
#include "transfer/Reorder.h"

#include <algorithm>
#include <cerrno>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/Fixtures.h"

namespace {

QList<QByteArray> bytes(std::initializer_list<const char*> names)
{
    QList<QByteArray> out;
    for (const char* n : names)
        out << QByteArray(n);
    return out;
}

TEST(Reorder, ThePlanPutsTheListFirstThenTheRestAsTheyWere)
{
    const struct {
        QList<QByteArray> entries;
        QList<QByteArray> list;
        QList<QByteArray> plan;
    } cases[] = {
        {bytes({"c.mp3", "a.mp3", "b.mp3"}), bytes({"a.mp3", "b.mp3", "c.mp3"}), bytes({"a.mp3", "b.mp3", "c.mp3"})},
        {bytes({"x.txt", "b.mp3", "y", "a.mp3"}), bytes({"a.mp3", "b.mp3"}), bytes({"a.mp3", "b.mp3", "x.txt", "y"})},
        {bytes({"a.mp3"}), bytes({"gone.mp3", "a.mp3", "a.mp3"}), bytes({"a.mp3"})},
        {bytes({"b.mp3", "a.mp3"}), bytes({}), bytes({"b.mp3", "a.mp3"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reorderPlan(c.entries, c.list), c.plan);
}

TEST(Reorder, TheWorkFolderStandsBesideTheFolder)
{
    EXPECT_EQ(workFolderOf(QStringLiteral("/media/u/STICK/MUSIC")),
              QStringLiteral("/media/u/STICK/.norva-reorder-MUSIC"));
    EXPECT_EQ(workFolderOf(QStringLiteral("/media/u/STICK/MUSIC/")),
              QStringLiteral("/media/u/STICK/.norva-reorder-MUSIC"));
}

class ReorderRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = dir.path() + QStringLiteral("/MUSIC");
        QDir().mkpath(folder);
        for (const char* name : {"c.mp3", "a.mp3", "notes.txt", "b.mp3"})
            fixtures::writeFile(folder, QString::fromLatin1(name), QByteArray(name) + " content");
        QDir().mkpath(folder + QStringLiteral("/sub"));
    }
    // Every name in the folder and in the work folder, each with its content intact.
    QStringList everywhere() const
    {
        QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names += QDir(workFolderOf(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.sort();
        return names;
    }
    QTemporaryDir dir;
    QString folder;
    const QStringList all = {QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3"),
                             QStringLiteral("notes.txt"), QStringLiteral("sub")};
};

TEST_F(ReorderRun, EveryEntryComesBackAndTheWorkFolderGoes)
{
    ASSERT_EQ(reorderFolder(folder, bytes({"a.mp3", "b.mp3", "c.mp3"}), liveReorderSeams()).error, 0);
    EXPECT_EQ(everywhere(), all);
    EXPECT_FALSE(QFileInfo::exists(workFolderOf(folder)));
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        EXPECT_EQ(fixtures::readFile(folder + QLatin1Char('/') + QLatin1String(name)), QByteArray(name) + " content");
}

// A run cut short after any number of moves leaves each entry in exactly one of the two folders;
// the next run finishes the move back first.
TEST_F(ReorderRun, ARunCutShortAnywhereLosesNothing)
{
    for (int cut = 1; cut <= 10; ++cut) {
        ReorderSeams seams = liveReorderSeams();
        int moves = 0;
        const auto move = seams.move;
        seams.move = [&](const QByteArray& from, const QByteArray& to, ReorderSeams::Target target) {
            return ++moves > cut ? EIO : move(from, to, target);
        };
        const ReorderResult result = reorderFolder(folder, bytes({"a.mp3", "b.mp3"}), seams);
        EXPECT_EQ(result.error, cut < 10 ? EIO : 0) << cut;
        EXPECT_EQ(everywhere(), all) << cut;
        ASSERT_EQ(finishInterruptedReorder(folder, liveReorderSeams()).error, 0) << cut;
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), all.size()) << cut;
        EXPECT_FALSE(QFileInfo::exists(workFolderOf(folder))) << cut;
    }
}

// Moving back never replaces a file: one of the same name made meanwhile stops the move.
TEST_F(ReorderRun, NothingIsReplacedOnTheWayBack)
{
    const QString work = workFolderOf(folder);
    QDir().mkpath(work);
    fixtures::writeFile(work, QStringLiteral("a.mp3"), "left in the work folder");
    const ReorderResult result = finishInterruptedReorder(folder, liveReorderSeams());
    EXPECT_EQ(result.error, EEXIST);
    EXPECT_EQ(result.name, QByteArray("a.mp3"));
    EXPECT_EQ(fixtures::readFile(folder + QStringLiteral("/a.mp3")), QByteArray("a.mp3 content"));
    EXPECT_EQ(fixtures::readFile(work + QStringLiteral("/a.mp3")), QByteArray("left in the work folder"));
}

// Where the file system cannot refuse to replace, each move into a folder that may hold the name is
// looked at first; only a folder seen empty is spared the look. A file made in the folder while
// its entries were out takes the looks back.
TEST_F(ReorderRun, OnlyAFolderSeenEmptyIsSparedTheLookPerEntry)
{
    for (const bool madeMeanwhile : {false, true}) {
        ReorderSeams seams = liveReorderSeams();
        const auto move = seams.move;
        QList<ReorderSeams::Target> outward, back;
        seams.move = [&](const QByteArray& from, const QByteArray& to, ReorderSeams::Target target) {
            const bool out = to.contains(".norva-reorder-");
            (out ? outward : back) << target;
            const int error = move(from, to, target);
            if (out && madeMeanwhile && outward.size() == all.size())
                fixtures::writeFile(folder, QStringLiteral("new.txt"), "made meanwhile");
            return error;
        };
        ASSERT_EQ(reorderFolder(folder, bytes({"b.mp3", "a.mp3"}), seams).error, 0);
        ASSERT_EQ(outward.size(), all.size());
        ASSERT_EQ(back.size(), all.size());
        EXPECT_TRUE(
            std::all_of(outward.begin(), outward.end(), [](auto t) { return t == ReorderSeams::Target::WasEmpty; }));
        const auto expected = madeMeanwhile ? ReorderSeams::Target::MayHoldIt : ReorderSeams::Target::WasEmpty;
        EXPECT_TRUE(std::all_of(back.begin(), back.end(), [&](auto t) { return t == expected; })) << madeMeanwhile;
        if (madeMeanwhile)
            QFile::remove(folder + QStringLiteral("/new.txt"));
    }
}

} // namespace
