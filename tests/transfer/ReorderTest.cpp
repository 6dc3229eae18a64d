// The reorder's plan, its work folder and its moves, on an ordinary folder; the medium's own order
// and the drivers' faults are tested on real FAT and exFAT images in tests/e2e/.
#include "transfer/reorder/Reorder.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/Fixtures.h"
#include "tracklist/TrackRows.h"
#include "transfer/reorder/ListSongs.h"
#include "transfer/reorder/WorkFolder.h"

namespace {

QList<QByteArray> bytes(std::initializer_list<const char*> names)
{
    QList<QByteArray> out;
    for (const char* n : names)
        out << QByteArray(n);
    return out;
}

platform::fs::DirectoryListing listing(std::initializer_list<const char*> names, const char* folder = nullptr)
{
    platform::fs::DirectoryListing entries;
    for (const char* n : names) {
        entries.names << QByteArray(n);
        entries.isFolder << (folder && qstrcmp(n, folder) == 0);
    }
    return entries;
}

TEST(Reorder, ThePlanPutsTheListFirstThenTheRestAsTheyWere)
{
    const struct {
        platform::fs::DirectoryListing entries;
        QList<QByteArray> list;
        QList<QByteArray> plan;
    } cases[] = {
        {listing({"c.mp3", "a.mp3", "b.mp3"}), bytes({"a.mp3", "b.mp3", "c.mp3"}), bytes({"a.mp3", "b.mp3", "c.mp3"})},
        {listing({"x.txt", "b.mp3", "y", "a.mp3"}), bytes({"a.mp3", "b.mp3"}), bytes({"a.mp3", "b.mp3", "x.txt", "y"})},
        {listing({"a.mp3"}), bytes({"gone.mp3", "a.mp3", "a.mp3"}), bytes({"a.mp3"})},
        {listing({"b.mp3", "a.mp3"}), bytes({}), bytes({"b.mp3", "a.mp3"})},
        // the medium's names, whatever case the list has; never a folder
        {listing({"B.MP3", "SONG A.MP3"}), bytes({"song a.mp3", "b.mp3"}), bytes({"SONG A.MP3", "B.MP3"})},
        {listing({"b.mp3", "sub", "a.mp3"}, "sub"), bytes({"a.mp3", "sub"}), bytes({"a.mp3", "b.mp3"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reorderPlan(c.entries, c.list), c.plan);
}

TEST(Reorder, TheWorkFolderNameIsShortAndItsMarkerNamesTheFolder)
{
    const QString longName = QStringLiteral("/media/u/STICK/") + QString(245, QLatin1Char('m'));
    EXPECT_EQ(workFolderMarker(longName).size(), workFolderMarker(QStringLiteral("/s/MUSIC")).size());
    EXPECT_EQ(workFolderMarker(QStringLiteral("/s/Music/")), workFolderMarker(QStringLiteral("/s/MUSIC")))
        << "the medium finds a folder whatever its case";
    EXPECT_NE(workFolderMarker(QStringLiteral("/s/MUSIC")), workFolderMarker(QStringLiteral("/s/MUSIC2")));
    EXPECT_EQ(directorySlotsFor("A.MP3"), 3);             // exFAT: two entries and one for the name
    EXPECT_EQ(directorySlotsFor(QByteArray(40, 'x')), 5); // FAT: four long-name entries and the short one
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
        fixtures::writeFile(folder + QStringLiteral("/sub"), QStringLiteral("inside.mp3"), "inside");
    }
    // Every name in the folder and in its work folder (the marker aside), each with its content intact.
    QStringList everywhere() const
    {
        QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QString work = workFolderOf(folder, liveReorderSeams());
        if (!work.isEmpty())
            names += QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll(QString::fromLatin1(workFolderMarker(folder)));
        names.sort();
        return names;
    }
    QStringList besideTheFolder() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir dir;
    QString folder;
    const QStringList all = {QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3"),
                             QStringLiteral("notes.txt"), QStringLiteral("sub")};
};

TEST_F(ReorderRun, EveryEntryComesBackAndTheWorkFolderGoes)
{
    int lastStep = 0;
    const ReorderResult result = reorderFolder(folder, bytes({"a.mp3", "b.mp3", "c.mp3"}), liveReorderSeams(),
                                               [&](int step, int steps, const QByteArray&) {
                                                   EXPECT_EQ(steps, 8);
                                                   EXPECT_EQ(step, lastStep + 1);
                                                   lastStep = step;
                                                   return true;
                                               });
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(lastStep, 8) << "four files out and back; the folder stays";
    EXPECT_EQ(everywhere(), all);
    EXPECT_EQ(besideTheFolder(), QStringList{QStringLiteral("MUSIC")});
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        EXPECT_EQ(fixtures::readFile(folder + QLatin1Char('/') + QLatin1String(name)), QByteArray(name) + " content");
    EXPECT_EQ(fixtures::readFile(folder + QStringLiteral("/sub/inside.mp3")), QByteArray("inside"));
}

// A run cut short after any number of moves (a failed move, or the user's stop) leaves each file in
// exactly one of the two folders and says how many wait; the next run finishes the move back first.
TEST_F(ReorderRun, ARunCutShortAnywhereLosesNothing)
{
    for (const bool byStop : {false, true}) {
        for (int cut = 0; cut <= 8; ++cut) {
            ReorderSeams seams = liveReorderSeams();
            int moves = 0;
            const auto move = seams.move;
            seams.move = [&](const QByteArray& from, const QByteArray& to, ReorderSeams::Target target) {
                return ++moves > cut ? EIO : move(from, to, target);
            };
            const ReorderProgress stopAfterCut = [&](int step, int, const QByteArray&) { return step <= cut; };
            const ReorderResult result =
                byStop ? reorderFolder(folder, bytes({"a.mp3", "b.mp3"}), liveReorderSeams(), stopAfterCut)
                       : reorderFolder(folder, bytes({"a.mp3", "b.mp3"}), seams);
            const int waiting = cut <= 4 ? cut : 8 - cut;
            if (cut == 8) {
                EXPECT_TRUE(result.ok());
            } else {
                EXPECT_EQ(result.outcome, byStop ? ReorderResult::Outcome::Stopped : ReorderResult::Outcome::Failed);
                EXPECT_EQ(result.waiting, waiting) << cut;
                EXPECT_FALSE(result.nameAtNeither);
            }
            EXPECT_EQ(everywhere(), all) << cut;
            const ReorderResult finished = finishInterruptedReorder(folder, liveReorderSeams());
            ASSERT_TRUE(finished.ok()) << cut;
            EXPECT_EQ(finished.movedBack, cut == 8 ? 0 : waiting);
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), all.size()) << cut;
            EXPECT_EQ(besideTheFolder(), QStringList{QStringLiteral("MUSIC")}) << cut;
        }
    }
}

// Moving back never replaces a file: one of the same name made meanwhile stops the move.
TEST_F(ReorderRun, NothingIsReplacedOnTheWayBack)
{
    ReorderSeams seams = liveReorderSeams();
    const auto move = seams.move;
    seams.move = [&](const QByteArray& from, const QByteArray& to, ReorderSeams::Target target) {
        const int error = move(from, to, target);
        if (QDir(folder).entryList(QDir::Files).isEmpty())
            fixtures::writeFile(folder, QStringLiteral("a.mp3"), "made meanwhile");
        return error;
    };
    const ReorderResult result = reorderFolder(folder, bytes({"a.mp3"}), seams);
    EXPECT_EQ(result.error, EEXIST);
    EXPECT_EQ(result.name, QByteArray("a.mp3"));
    EXPECT_EQ(result.waiting, 4);
    EXPECT_EQ(fixtures::readFile(folder + QStringLiteral("/a.mp3")), QByteArray("made meanwhile"));
    EXPECT_EQ(fixtures::readFile(result.workFolder + QStringLiteral("/a.mp3")), QByteArray("a.mp3 content"));
}

// A folder of the user's own that looks like a work folder is never emptied: only one with this
// folder's marker inside is ours. A second reorder beside it takes another name.
TEST_F(ReorderRun, AFolderWithoutTheMarkerIsNeverTouched)
{
    const QString own = dir.path() + QStringLiteral("/.norva-work");
    QDir().mkpath(own);
    fixtures::writeFile(own, QStringLiteral("mine.mp3"), "mine");
    EXPECT_TRUE(workFolderOf(folder, liveReorderSeams()).isEmpty());
    ASSERT_TRUE(finishInterruptedReorder(folder, liveReorderSeams()).ok());
    EXPECT_EQ(fixtures::readFile(own + QStringLiteral("/mine.mp3")), QByteArray("mine"));
    ReorderSeams seams = liveReorderSeams();
    seams.move = [](const QByteArray&, const QByteArray&, ReorderSeams::Target) { return EIO; };
    const ReorderResult result = reorderFolder(folder, bytes({"b.mp3"}), seams);
    EXPECT_EQ(result.workFolder, dir.path() + QStringLiteral("/.norva-work-2"));
    EXPECT_EQ(workFolderOf(folder, liveReorderSeams()), result.workFolder);
    ASSERT_TRUE(finishInterruptedReorder(folder, liveReorderSeams()).ok());
    EXPECT_EQ(QDir(own).entryList(QDir::Files), QStringList{QStringLiteral("mine.mp3")});
}

// Where the work folder cannot be given room, nothing moves and nothing of it is left.
TEST_F(ReorderRun, NoRoomMovesNothing)
{
    for (const int failAt : {1, 2, 5}) {
        ReorderSeams seams = liveReorderSeams();
        seams.freeBytes = {}; // as on a medium whose free room is not known: the room is made
        int made = 0;
        const auto makeFile = seams.makeFile;
        seams.makeFile = [&](const QByteArray& path) { return ++made == failAt ? ENOSPC : makeFile(path); };
        int moves = 0;
        const auto move = seams.move;
        seams.move = [&](const QByteArray& from, const QByteArray& to, ReorderSeams::Target target) {
            ++moves;
            return move(from, to, target);
        };
        // Long names ask for more than one throwaway entry.
        QList<QByteArray> names;
        for (int i = 0; i < 40; ++i) {
            names << QByteArray(200, static_cast<char>('a' + i % 26)) + QByteArray::number(i);
            fixtures::writeFile(folder, QString::fromLatin1(names.last()), "x");
        }
        const ReorderResult result = reorderFolder(folder, names, seams);
        EXPECT_EQ(result.outcome, ReorderResult::Outcome::NoRoom) << failAt;
        EXPECT_EQ(result.error, ENOSPC);
        EXPECT_EQ(moves, 0);
        EXPECT_EQ(besideTheFolder(), QStringList{QStringLiteral("MUSIC")}) << failAt;
    }
}

// The room is made first only where it is not certain: a medium with little free, or whose free
// room is not known. With plenty free the moves begin at once.
TEST_F(ReorderRun, TheRoomIsMadeFirstOnlyWhereItIsNotCertain)
{
    struct Case {
        std::optional<std::int64_t> free;
        bool made;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{1024 * 1024, true}, Case{64 * 1024 * 1024, false}}) {
        ReorderSeams seams = liveReorderSeams();
        seams.freeBytes = [&](const QString&) { return c.free; };
        int holders = 0;
        const auto makeFile = seams.makeFile;
        seams.makeFile = [&](const QByteArray& path) {
            holders += path.contains(".norva-room-") ? 1 : 0;
            return makeFile(path);
        };
        ASSERT_TRUE(reorderFolder(folder, bytes({"b.mp3", "a.mp3"}), seams).ok());
        EXPECT_EQ(holders > 0, c.made) << c.free.value_or(-1);
        EXPECT_EQ(everywhere(), all);
    }
}

// A full FAT medium under fusefat makes the folder's entry and still refuses it (EPERM): the entry
// it left, a folder without a cluster that fsck.fat deletes, is removed again.
TEST_F(ReorderRun, AFolderRefusedButMadeIsRemoved)
{
    ReorderSeams seams = liveReorderSeams();
    const auto makeFolder = seams.makeFolder;
    seams.makeFolder = [&](const QByteArray& path) {
        makeFolder(path);
        return EPERM;
    };
    const ReorderResult result = reorderFolder(folder, bytes({"a.mp3"}), seams);
    EXPECT_EQ(result.outcome, ReorderResult::Outcome::NoRoom);
    EXPECT_EQ(result.error, EPERM);
    EXPECT_EQ(besideTheFolder(), QStringList{QStringLiteral("MUSIC")});
}

// A work folder left while its room was being made holds only throwaway entries: they go, and
// none of them lands in the folder.
TEST_F(ReorderRun, ThrowawayEntriesNeverReachTheFolder)
{
    ReorderSeams seams = liveReorderSeams();
    seams.freeBytes = {};
    const auto removeFile = seams.removeFile;
    seams.removeFile = [&](const QByteArray& path) { return path.contains(".norva-room-") ? EIO : removeFile(path); };
    ReorderSeams keep = seams;
    keep.removeFolder = [](const QByteArray&) { return 0; }; // the medium went before the clean-up
    keep.removeFile = [&](const QByteArray& path) { return path.contains(".norva-of-") ? 0 : seams.removeFile(path); };
    EXPECT_EQ(reorderFolder(folder, bytes({"a.mp3"}), keep).outcome, ReorderResult::Outcome::NoRoom);
    ASSERT_FALSE(workFolderOf(folder, liveReorderSeams()).isEmpty());
    ASSERT_TRUE(finishInterruptedReorder(folder, liveReorderSeams()).ok());
    EXPECT_EQ(everywhere(), all);
    EXPECT_EQ(besideTheFolder(), QStringList{QStringLiteral("MUSIC")});
}

// Where the file system cannot refuse to replace, each move into a folder that may hold the name is
// looked at first; only a folder seen empty is spared the look.
TEST_F(ReorderRun, OnlyAFolderSeenEmptyIsSparedTheLookPerEntry)
{
    QDir(folder + QStringLiteral("/sub")).removeRecursively();
    ReorderSeams seams = liveReorderSeams();
    const auto move = seams.move;
    QList<ReorderSeams::Target> outward, back;
    seams.move = [&](const QByteArray& from, const QByteArray& to, ReorderSeams::Target target) {
        (to.contains(".norva-work") ? outward : back) << target;
        return move(from, to, target);
    };
    ASSERT_TRUE(reorderFolder(folder, bytes({"b.mp3", "a.mp3"}), seams).ok());
    ASSERT_EQ(outward.size(), 4);
    ASSERT_EQ(back.size(), 4);
    const auto every = [](const QList<ReorderSeams::Target>& targets, ReorderSeams::Target t) {
        return std::all_of(targets.begin(), targets.end(), [&](auto x) { return x == t; });
    };
    EXPECT_TRUE(every(outward, ReorderSeams::Target::WasEmpty));
    EXPECT_TRUE(every(back, ReorderSeams::Target::WasEmpty));
    QDir().mkpath(folder + QStringLiteral("/sub"));
    outward.clear();
    back.clear();
    ASSERT_TRUE(reorderFolder(folder, bytes({"a.mp3", "b.mp3"}), seams).ok());
    EXPECT_TRUE(every(back, ReorderSeams::Target::MayHoldIt)) << "a folder stays behind, so the folder is not empty";
}

// A FAT folder as the kernel's vfat keeps it: each name takes its run of 32-byte slots, one for an
// upper-case 8.3 name and one more per 13 characters for any other; a new entry takes the first run
// of free slots it fits in; a rename writes the new entry before it frees the old.
class KernelFat {
public:
    explicit KernelFat(const QByteArray& root) : m_root(root) { m_folders[root]; }

    static int slotsOf(const QByteArray& name)
    {
        const qsizetype dot = name.lastIndexOf('.');
        const QByteArray base = dot < 0 ? name : name.left(dot);
        const QByteArray ext = dot < 0 ? QByteArray() : name.mid(dot + 1);
        const bool shortUpper = !base.isEmpty() && base.size() <= 8 && ext.size() <= 3 && name.toUpper() == name
                                && !name.contains(' ') && name.count('.') <= 1;
        return shortUpper ? 1 : 1 + static_cast<int>((name.size() + 12) / 13);
    }
    // Names in a folder, in slot order.
    QList<QByteArray> names(const QByteArray& folder) const
    {
        QList<QByteArray> out;
        for (const QByteArray& slot : m_folders.at(folder))
            if (!slot.isEmpty() && (out.isEmpty() || out.constLast() != slot))
                out << slot;
        return out;
    }
    // A folder that can grow no further than so many slots, as on a full medium.
    void limit(const QByteArray& folder, size_t cells) { m_limits[folder] = cells; }
    bool add(const QByteArray& folder, const QByteArray& name, bool isFolder = false)
    {
        auto& cells = m_folders[folder];
        const int need = slotsOf(name);
        size_t at = 0;
        for (size_t run = 0; at + run < cells.size();) {
            if (!cells[at + run].isEmpty()) {
                at += run + 1;
                run = 0;
            } else if (++run == static_cast<size_t>(need)) {
                break;
            }
        }
        const auto limit = m_limits.find(folder);
        if (limit != m_limits.end() && at + need > limit->second)
            return false;
        if (cells.size() < at + need)
            cells.resize(at + need);
        for (int i = 0; i < need; ++i)
            cells[at + i] = name;
        if (isFolder)
            m_folders[folder + '/' + name];
        return true;
    }
    void free(const QByteArray& folder, const QByteArray& name)
    {
        for (QByteArray& slot : m_folders[folder])
            if (slot == name)
                slot.clear();
    }
    bool has(const QByteArray& folder, const QByteArray& name) const
    {
        return m_folders.count(folder) && names(folder).contains(name);
    }

    ReorderSeams seams()
    {
        const auto split = [](const QByteArray& path) {
            const qsizetype slash = path.lastIndexOf('/');
            return std::make_pair(path.left(slash), path.mid(slash + 1));
        };
        ReorderSeams seams;
        seams.list = [this](const QString& folder) {
            platform::fs::DirectoryListing listing;
            QByteArray key = QFile::encodeName(folder);
            while (key.size() > 1 && key.endsWith('/'))
                key.chop(1);
            if (!m_folders.count(key)) {
                listing.error = ENOENT;
                return listing;
            }
            listing.names = names(key);
            for (const QByteArray& name : std::as_const(listing.names))
                listing.isFolder << (m_folders.count(key + '/' + name) > 0);
            return listing;
        };
        seams.look = [this, split](const QByteArray& path) {
            const auto [folder, name] = split(path);
            platform::fs::EntryState state;
            state.known = true;
            state.exists = has(folder, name);
            state.size = 0;
            return state;
        };
        seams.move = [this, split](const QByteArray& from, const QByteArray& to, ReorderSeams::Target) {
            const auto [fromFolder, fromName] = split(from);
            const auto [toFolder, toName] = split(to);
            if (has(toFolder, toName))
                return EEXIST;
            if (!add(toFolder, toName))
                return ENOSPC;
            free(fromFolder, fromName);
            return 0;
        };
        seams.makeFolder = [this, split](const QByteArray& path) {
            const auto [folder, name] = split(path);
            add(folder, name, true);
            return 0;
        };
        seams.removeFolder = [this, split](const QByteArray& path) {
            const auto [folder, name] = split(path);
            free(folder, name);
            m_folders.erase(path);
            return 0;
        };
        seams.makeFile = [this, split](const QByteArray& path) {
            const auto [folder, name] = split(path);
            if (has(folder, name))
                return EEXIST;
            return add(folder, name) ? 0 : ENOSPC;
        };
        seams.removeFile = [this, split](const QByteArray& path) {
            const auto [folder, name] = split(path);
            free(folder, name);
            return 0;
        };
        seams.keepsEntryOrder = [](const QString&) { return true; };
        return seams;
    }

private:
    QByteArray m_root;
    std::map<QByteArray, std::vector<QByteArray>> m_folders;
    std::map<QByteArray, size_t> m_limits;
};

// Holes among subfolders that stay in place: a one-slot name would fill a hole the long names
// before it could not, and stand before them. Every song of the list ends in list order, after
// the subfolders, and no throwaway entry is left; without subfolders nothing extra happens.
// A medium long in use: a one-slot name at the start, subfolders among the songs. Emptied of its
// files, the folder has a one-slot hole before the first subfolder, which no long name fits. The
// list: the long names, then the one-slot name.
QList<QByteArray> folderWithAOneSlotHole(KernelFat& fat)
{
    fat.add("/m", "MUSIC", true);
    fat.add("/m/MUSIC", "SOLO.MP3");
    fat.add("/m/MUSIC", "DIR1", true);
    QList<QByteArray> list;
    for (int i = 1; i <= 6; ++i) {
        list << QByteArray("Track number ") + QByteArray::number(i).rightJustified(2, '0') + " of the album.mp3";
        fat.add("/m/MUSIC", list.constLast());
        if (i == 3)
            fat.add("/m/MUSIC", "DIR2", true);
    }
    fat.add("/m/MUSIC", "notes.txt");
    list << "SOLO.MP3";
    return list;
}

TEST(ReorderOnTheKernelsFat, AShortNameNeverTakesAHoleBeforeTheLongNames)
{
    KernelFat fat("/m");
    const QList<QByteArray> list = folderWithAOneSlotHole(fat);
    ASSERT_EQ(KernelFat::slotsOf("SOLO.MP3"), 1);
    ASSERT_EQ(KernelFat::slotsOf(list[0]), 4);

    const ReorderResult result = reorderFolder(QStringLiteral("/m/MUSIC"), list, fat.seams());
    ASSERT_TRUE(result.ok()) << result.error;
    QList<QByteArray> songs;
    for (const QByteArray& name : fat.names("/m/MUSIC"))
        if (list.contains(name))
            songs << name;
    EXPECT_EQ(songs.join('|').toStdString(), list.join('|').toStdString())
        << "every song in list order, the one-slot name too";
    for (const QByteArray& name : fat.names("/m/MUSIC"))
        EXPECT_FALSE(name.startsWith("~NRV")) << "no throwaway entry left";
    EXPECT_TRUE(fat.names("/m/MUSIC").contains("notes.txt"));
    EXPECT_EQ(fat.names("/m"), QList<QByteArray>{"MUSIC"}) << "the work folder went";
}

// On a full medium the folder cannot grow to hold the songs behind the plugs: the plugs go again
// and the songs take the slots they came from, every one once, nothing lost and nothing left.
TEST(ReorderOnTheKernelsFat, WithoutRoomBehindThePlugsTheSongsGoBackAsBefore)
{
    KernelFat fat("/m");
    const QList<QByteArray> list = folderWithAOneSlotHole(fat);
    size_t used = 0;
    for (const QByteArray& name : fat.names("/m/MUSIC"))
        used += static_cast<size_t>(KernelFat::slotsOf(name));
    fat.limit("/m/MUSIC", used);

    const ReorderResult result = reorderFolder(QStringLiteral("/m/MUSIC"), list, fat.seams());
    ASSERT_TRUE(result.ok()) << result.error;
    QList<QByteArray> names = fat.names("/m/MUSIC");
    for (const QByteArray& song : list)
        EXPECT_EQ(names.count(song), 1) << song.toStdString();
    for (const QByteArray& name : names) {
        EXPECT_FALSE(name.startsWith("~NRV")) << "no plug left";
        EXPECT_FALSE(name.startsWith(".norva-room")) << "no room holder left";
    }
    EXPECT_TRUE(names.contains("notes.txt"));
    EXPECT_EQ(fat.names("/m"), QList<QByteArray>{"MUSIC"}) << "the work folder went";
}

// Two songs that swap numbers: each goes out under the name it has and comes back under its new
// one. Cut short at any move, every song is whole in one of the two folders under one of its two
// names, and the next reorder puts both under their new names.
TEST(ReorderOnTheKernelsFat, SongsThatSwapNumbersNeverMeetAndARunCutShortIsFinished)
{
    TrackRows rows;
    rows.append({QStringLiteral("B.mp3"), {QStringLiteral("2"), QStringLiteral("/s/B.mp3")}, 2});
    rows.append({QStringLiteral("A.mp3"), {QStringLiteral("1"), QStringLiteral("/s/A.mp3")}, 1});
    const auto sizeOf = [](const QString& path) { return path.endsWith(QStringLiteral("A.mp3")) ? 1 : 2; };
    const FindListSongs songs = listSongsIn(rows, true, QStringLiteral("/m/MUSIC"), sizeOf);
    for (const int cutAt : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(cutAt);
        KernelFat fat("/m");
        fat.add("/m", "MUSIC", true);
        fat.add("/m/MUSIC", "001 A.mp3");
        fat.add("/m/MUSIC", "002 B.mp3");
        ReorderSeams cut = fat.seams();
        int moves = 0;
        cut.move = [&, move = cut.move](const QByteArray& from, const QByteArray& to, ReorderSeams::Target target) {
            return ++moves == cutAt ? EIO : move(from, to, target);
        };
        const ReorderResult first = reorderFolder(QStringLiteral("/m/MUSIC"), songs, cut);
        EXPECT_EQ(first.ok(), cutAt == 0);
        if (cutAt != 0) {
            QList<QByteArray> everywhere = fat.names("/m/MUSIC");
            if (!first.workFolder.isEmpty())
                everywhere += fat.names(QFile::encodeName(first.workFolder));
            EXPECT_EQ(everywhere.count("001 A.mp3") + everywhere.count("002 A.mp3"), 1);
            EXPECT_EQ(everywhere.count("002 B.mp3") + everywhere.count("001 B.mp3"), 1);
            const ReorderResult again = reorderFolder(QStringLiteral("/m/MUSIC"), songs, fat.seams());
            ASSERT_TRUE(again.ok()) << again.error << " " << again.name.toStdString();
        }
        EXPECT_EQ(fat.names("/m/MUSIC"), (QList<QByteArray>{"001 B.mp3", "002 A.mp3"}));
        EXPECT_EQ(fat.names("/m"), QList<QByteArray>{"MUSIC"}) << "the work folder went";
    }
}

// Names that grow need room in the folder: where it is not certain to be there, nothing moves (no
// throwaway entry is made among the songs to find out), and the result says why.
TEST(ReorderOnTheKernelsFat, NamesThatGrowBeyondAFullFolderMoveNothing)
{
    TrackRows rows;
    rows.append({QStringLiteral("abcdefghi.mp3"), {QStringLiteral("1"), QStringLiteral("/s/x")}, 1});
    KernelFat fat("/m");
    fat.add("/m", "MUSIC", true);
    fat.add("/m/MUSIC", "abcdefghi.mp3");
    fat.limit("/m/MUSIC", static_cast<size_t>(KernelFat::slotsOf("abcdefghi.mp3")));
    ASSERT_GT(KernelFat::slotsOf("001 abcdefghi.mp3"), KernelFat::slotsOf("abcdefghi.mp3"));
    const ReorderResult result = reorderFolder(
        QStringLiteral("/m/MUSIC"),
        listSongsIn(rows, true, QStringLiteral("/m/MUSIC"), [](const QString&) { return 1; }), fat.seams());
    EXPECT_EQ(result.outcome, ReorderResult::Outcome::NoRoom);
    EXPECT_TRUE(result.namesNeedRoom);
    EXPECT_EQ(fat.names("/m/MUSIC"), QList<QByteArray>{"abcdefghi.mp3"});
    EXPECT_EQ(fat.names("/m"), QList<QByteArray>{"MUSIC"});
}

} // namespace
