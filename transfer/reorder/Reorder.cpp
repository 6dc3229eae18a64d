#include "transfer/reorder/Reorder.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/fs/FileInfo.h"
#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"
#include "transfer/reorder/HolePlugs.h"
#include "transfer/reorder/WorkFolder.h"

namespace {

using Outcome = ReorderResult::Outcome;

QByteArray inFolder(const QString& folder, const QByteArray& name)
{
    return QFile::encodeName(platform::fs::includeTrailingPathDelimiter(folder)) + name;
}

// Renames without ever replacing what is there; where the file system cannot say so in one
// step (some FUSE drivers), it is checked first, by a look at the name or by the target folder
// having been seen empty: the medium has no other writer meanwhile.
int moveWithoutReplacing(const QByteArray& from, const QByteArray& to, ReorderSeams::Target target)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    struct stat st {};
    if (target == ReorderSeams::Target::MayHoldIt && ::lstat(to.constData(), &st) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

int makeEmptyFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    return ::close(fd) == 0 ? 0 : errno;
}

ReorderResult failure(Outcome outcome, int error, const QByteArray& name, const QString& workFolder = {})
{
    ReorderResult result;
    result.outcome = outcome;
    result.error = error;
    result.name = name;
    result.workFolder = workFolder;
    return result;
}

// What is known of a folder before moves into it: nothing, when a listing finds it empty.
ReorderSeams::Target targetOf(const QString& folder, const ReorderSeams& seams)
{
    const platform::fs::DirectoryListing entries = seams.list(folder);
    return entries.error == 0 && entries.names.isEmpty() ? ReorderSeams::Target::WasEmpty
                                                         : ReorderSeams::Target::MayHoldIt;
}

// Whether a listing of folder shows name; true too when the folder cannot be read (a medium pulled
// out), since then nothing can be said of where the entry is.
bool listedIn(const QString& folder, const QByteArray& name, const ReorderSeams& seams)
{
    const platform::fs::DirectoryListing entries = seams.list(folder);
    if (entries.error != 0)
        return true;
    const QString key = platform::fs::caselessKey(name);
    return std::any_of(entries.names.begin(), entries.names.end(),
                       [&](const QByteArray& entry) { return platform::fs::caselessKey(entry) == key; });
}

// One direction of the moves: names from one folder into the other, in order.
struct Moves {
    QString from;
    QString to;
    ReorderSeams::Target target;
    // Moves made into the work folder count up the files waiting there; moves out count down.
    int waitingStep;
};

// Which of a planned move's names a half of the moves takes from and gives.
enum class Naming { AsItIs, AsWanted, FromNowToWanted };

QByteArray fromName(const PlannedMove& move, Naming naming)
{
    return naming == Naming::AsWanted ? move.wanted : move.now;
}

QByteArray toName(const PlannedMove& move, Naming naming)
{
    return naming == Naming::AsItIs ? move.now : move.wanted;
}

QList<PlannedMove> unrenamed(const QList<QByteArray>& names)
{
    QList<PlannedMove> moves;
    for (const QByteArray& name : names)
        moves.push_back({name, name});
    return moves;
}

// Moves files in order, stopping at the user's word or at the first failure. After a failure both
// places are looked at, so that the result says truly where the entry is.
ReorderResult moveAll(const QList<PlannedMove>& plan, Naming naming, const Moves& moves, ReorderResult result,
                      const ReorderSeams& seams, const std::function<bool(int, const QByteArray&)>& proceed)
{
    for (int i = 0; i < plan.size(); ++i) {
        const QByteArray name = fromName(plan[i], naming);
        const QByteArray target = toName(plan[i], naming);
        if (proceed && !proceed(i, target)) {
            result.outcome = Outcome::Stopped;
            return result;
        }
        const QByteArray from = inFolder(moves.from, name);
        const QByteArray to = inFolder(moves.to, target);
        const int error = seams.move(from, to, moves.target);
        if (error == 0) {
            result.waiting += moves.waitingStep;
            continue;
        }
        const platform::fs::EntryState there = seams.look(to);
        const platform::fs::EntryState here = seams.look(from);
        if (!here.exists && there.exists)
            result.waiting += moves.waitingStep; // moved after all, whatever the driver said
        result.nameAtNeither = here.known && there.known && !here.exists && !there.exists
                               && !listedIn(moves.from, name, seams) && !listedIn(moves.to, target, seams);
        // A look may still be answered from the driver's cache after the medium went.
        result.mediumOutOfReach = !here.known || !there.known || platform::fs::isMediumGoneError(error);
        result.outcome = Outcome::Failed;
        result.error = error;
        result.name = name;
        return result;
    }
    return result;
}

// Whether the plan's files stand in the folder in the plan's order, under their wanted names.
bool standsInPlanOrder(const QString& folder, const QList<PlannedMove>& plan, const ReorderSeams& seams)
{
    const platform::fs::DirectoryListing entries = seams.list(folder);
    if (entries.error != 0)
        return true; // nothing to be learnt: the verdict says what it can
    qsizetype next = 0;
    for (const QByteArray& name : entries.names) {
        if (next < plan.size() && name == plan[next].wanted)
            ++next;
    }
    return next == plan.size();
}

// The slots the folder needs beyond those its files free: names that grow on their way back.
int slotsGained(const QList<PlannedMove>& plan)
{
    int gained = 0;
    for (const PlannedMove& move : plan)
        gained += directorySlotsFor(move.wanted) - directorySlotsFor(move.now);
    return gained;
}

// For each file the longer of its two names: the work folder holds it under either.
QList<QByteArray> longerNames(const QList<PlannedMove>& plan)
{
    QList<QByteArray> names;
    for (const PlannedMove& move : plan)
        names << (directorySlotsFor(move.wanted) > directorySlotsFor(move.now) ? move.wanted : move.now);
    return names;
}

// Removes the marker and the emptied work folder.
ReorderResult removeWorkFolder(const QString& folder, const QString& work, ReorderResult result,
                               const ReorderSeams& seams)
{
    const QByteArray path = QFile::encodeName(work);
    seams.removeFile(path + '/' + workFolderMarker(folder));
    if (const int error = seams.removeFolder(path)) {
        result.outcome = Outcome::Failed;
        result.error = error;
        result.name = path;
    }
    return result;
}

} // namespace

ReorderSeams liveReorderSeams()
{
    ReorderSeams seams;
    seams.list = [](const QString& folder) { return platform::fs::listEntries(folder, QString()); };
    seams.look = platform::fs::entryState;
    seams.move = moveWithoutReplacing;
    seams.makeFolder = [](const QByteArray& path) { return ::mkdir(path.constData(), 0777) == 0 ? 0 : errno; };
    seams.removeFolder = [](const QByteArray& path) { return ::rmdir(path.constData()) == 0 ? 0 : errno; };
    seams.makeFile = makeEmptyFile;
    seams.removeFile = [](const QByteArray& path) { return ::unlink(path.constData()) == 0 ? 0 : errno; };
    seams.keepsEntryOrder = platform::fs::folderKeepsEntryOrder;
    seams.freeBytes = platform::fs::knownFreeBytes;
    return seams;
}

FindListSongs songsByName(const QList<QByteArray>& listNames)
{
    return [listNames](const QList<QByteArray>& files) {
        std::map<QString, QByteArray> byKey; // the medium's name of each file, by its key
        for (const QByteArray& file : files)
            byKey.emplace(platform::fs::caselessKey(file), file);
        std::set<QByteArray> taken;
        QList<PlannedMove> songs;
        for (const QByteArray& listed : listNames) {
            const auto found = byKey.find(platform::fs::caselessKey(listed));
            if (found != byKey.end() && taken.insert(found->second).second)
                songs.push_back({found->second, found->second});
        }
        return songs;
    };
}

QList<PlannedMove> reorderPlan(const platform::fs::DirectoryListing& entries, const FindListSongs& findSongs)
{
    QList<QByteArray> files;
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        if (!entries.isFolder.value(i))
            files << entries.names[i];
    }
    QList<PlannedMove> plan = findSongs(files);
    std::set<QByteArray> taken;
    for (const PlannedMove& song : plan)
        taken.insert(song.now);
    for (const QByteArray& file : files) {
        if (taken.insert(file).second)
            plan.push_back({file, file});
    }
    return plan;
}

QList<QByteArray> reorderPlan(const platform::fs::DirectoryListing& entries, const QList<QByteArray>& listNames)
{
    QList<QByteArray> names;
    for (const PlannedMove& move : reorderPlan(entries, songsByName(listNames)))
        names << move.wanted;
    return names;
}

ReorderResult finishInterruptedReorder(const QString& folder, const ReorderSeams& seams)
{
    ReorderResult result;
    const QString work = workFolderOf(folder, seams);
    if (work.isEmpty())
        return result;
    result.workFolder = work;
    const platform::fs::DirectoryListing left = seams.list(work);
    if (left.error != 0)
        return failure(Outcome::Failed, left.error, QFile::encodeName(work), work);
    const QByteArray marker = workFolderMarker(folder);
    QList<QByteArray> files;
    for (qsizetype i = 0; i < left.names.size(); ++i) {
        const QByteArray& name = left.names[i];
        if (name == marker || left.isFolder.value(i))
            continue; // a folder was never put there by a reorder: it stays, and so does the work folder
        if (isRoomHolder(name) && seams.look(inFolder(work, name)).size == 0)
            seams.removeFile(inFolder(work, name)); // cut short while the room was being made
        else
            files << name;
    }
    result.waiting = static_cast<int>(files.size());
    result = moveAll(unrenamed(files), Naming::AsItIs, {work, folder, targetOf(folder, seams), -1}, result, seams, {});
    result.movedBack = static_cast<int>(files.size()) - result.waiting;
    if (!result.ok())
        return result;
    // Plugs a run cut short left among the holes go once every file is back behind them.
    removeLeftThrowaways(folder, seams);
    return removeWorkFolder(folder, work, result, seams);
}

ReorderResult reorderFolder(const QString& folder, const QList<QByteArray>& listNames, const ReorderSeams& seams,
                            const ReorderProgress& progress)
{
    return reorderFolder(folder, songsByName(listNames), seams, progress);
}

ReorderResult reorderFolder(const QString& folder, const FindListSongs& findSongs, const ReorderSeams& seams,
                            const ReorderProgress& progress)
{
    if (ReorderResult finished = finishInterruptedReorder(folder, seams); !finished.ok())
        return finished;
    const platform::fs::DirectoryListing entries = seams.list(folder);
    if (entries.error != 0)
        return failure(Outcome::Failed, entries.error, QFile::encodeName(folder));
    const QList<PlannedMove> plan = reorderPlan(entries, findSongs);
    if (plan.isEmpty())
        return {};
    // Names that grow need more room in the folder than their files free. It is never made by
    // throwaway entries in a folder of songs: where such a folder cannot grow on a full medium,
    // fusefat writes the entry into another file's cluster. So the renames go ahead only where the
    // room is certain; elsewhere nothing moves.
    if (const int gained = slotsGained(plan); gained > 0 && !roomIsCertain(folder, gained, seams)) {
        ReorderResult refused = failure(Outcome::NoRoom, ENOSPC, QFile::encodeName(folder));
        refused.namesNeedRoom = true;
        return refused;
    }
    const MadeWorkFolder work = makeWorkFolder(folder, longerNames(plan), seams);
    if (work.path.isEmpty())
        return failure(Outcome::NoRoom, work.error, work.failed);
    ReorderResult result;
    result.workFolder = work.path;
    const int steps = static_cast<int>(plan.size()) * 2;
    // Out in the wanted order, so that the work folder holds them in that order too: a run cut
    // short in either half is finished by moving back what the work folder holds, as it stands.
    // The work folder holds nothing but its marker, whose name no file of the folder can have.
    const bool markerClash = std::any_of(plan.begin(), plan.end(), [&](const PlannedMove& move) {
        return platform::fs::caselessKey(move.now) == platform::fs::caselessKey(workFolderMarker(folder))
               || platform::fs::caselessKey(move.wanted) == platform::fs::caselessKey(workFolderMarker(folder));
    });
    const auto outward = markerClash ? ReorderSeams::Target::MayHoldIt : ReorderSeams::Target::WasEmpty;
    result = moveAll(plan, Naming::AsItIs, {folder, work.path, outward, 1}, result, seams,
                     [&](int i, const QByteArray& name) { return !progress || progress(i + 1, steps, name); });
    if (!result.ok())
        return result;
    // Only folders are left in the folder now; a folder seen empty needs no look per entry.
    result = moveAll(plan, Naming::FromNowToWanted, {work.path, folder, targetOf(folder, seams), -1}, result, seams,
                     [&](int i, const QByteArray& name) {
                         return !progress || progress(static_cast<int>(plan.size()) + i + 1, steps, name);
                     });
    if (!result.ok())
        return result;
    // A short name may have taken a hole among the subfolders that the longer names before it
    // could not: then the files go out once more and come back behind plugged holes.
    if (seams.keepsEntryOrder && seams.keepsEntryOrder(folder) && !standsInPlanOrder(folder, plan, seams)) {
        result = moveAll(plan, Naming::AsWanted, {folder, work.path, outward, 1}, result, seams, {});
        if (!result.ok())
            return result;
        QList<QByteArray> plugs = plugHoles(folder, seams);
        QList<QByteArray> wanted;
        for (const PlannedMove& move : plan)
            wanted << move.wanted;
        // Behind the plugs the files need room at the folder's end; where it cannot be made, the
        // plugs go first and the files take the slots they came from, as before.
        if (!plugs.isEmpty() && makeRoomFor(QFile::encodeName(folder), wanted, seams) != 0) {
            removeHolePlugs(folder, plugs, seams);
            plugs.clear();
        }
        result = moveAll(plan, Naming::AsWanted, {work.path, folder, ReorderSeams::Target::MayHoldIt, -1}, result,
                         seams, {});
        removeHolePlugs(folder, plugs, seams);
        if (!result.ok())
            return result;
    }
    return removeWorkFolder(folder, work.path, result, seams);
}
