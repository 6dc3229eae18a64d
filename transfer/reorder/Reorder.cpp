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

// Moves names in order, stopping at the user's word or at the first failure. After a failure both
// places are looked at, so that the result says truly where the entry is.
ReorderResult moveAll(const QList<QByteArray>& names, const Moves& moves, ReorderResult result,
                      const ReorderSeams& seams, const std::function<bool(int, const QByteArray&)>& proceed)
{
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray& name = names[i];
        if (proceed && !proceed(i, name)) {
            result.outcome = Outcome::Stopped;
            return result;
        }
        const QByteArray from = inFolder(moves.from, name);
        const QByteArray to = inFolder(moves.to, name);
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
                               && !listedIn(moves.from, name, seams) && !listedIn(moves.to, name, seams);
        // A look may still be answered from the driver's cache after the medium went.
        result.mediumOutOfReach = !here.known || !there.known || platform::fs::isMediumGoneError(error);
        result.outcome = Outcome::Failed;
        result.error = error;
        result.name = name;
        return result;
    }
    return result;
}

// Whether the plan's files stand in the folder in the plan's order.
bool standsInPlanOrder(const QString& folder, const QList<QByteArray>& plan, const ReorderSeams& seams)
{
    const platform::fs::DirectoryListing entries = seams.list(folder);
    if (entries.error != 0)
        return true; // nothing to be learnt: the verdict says what it can
    qsizetype next = 0;
    for (const QByteArray& name : entries.names) {
        if (next < plan.size() && name == plan[next])
            ++next;
    }
    return next == plan.size();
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
    return seams;
}

QList<QByteArray> reorderPlan(const platform::fs::DirectoryListing& entries, const QList<QByteArray>& listNames)
{
    std::map<QString, QByteArray> files; // the medium's name of each file, by its key
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        if (!entries.isFolder.value(i))
            files.emplace(platform::fs::caselessKey(entries.names[i]), entries.names[i]);
    }
    std::set<QByteArray> taken;
    QList<QByteArray> plan;
    for (const QByteArray& listed : listNames) {
        const auto found = files.find(platform::fs::caselessKey(listed));
        if (found != files.end() && taken.insert(found->second).second)
            plan << found->second;
    }
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        if (!entries.isFolder.value(i) && taken.insert(entries.names[i]).second)
            plan << entries.names[i];
    }
    return plan;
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
    result = moveAll(files, {work, folder, targetOf(folder, seams), -1}, result, seams, {});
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
    if (ReorderResult finished = finishInterruptedReorder(folder, seams); !finished.ok())
        return finished;
    const platform::fs::DirectoryListing entries = seams.list(folder);
    if (entries.error != 0)
        return failure(Outcome::Failed, entries.error, QFile::encodeName(folder));
    const QList<QByteArray> plan = reorderPlan(entries, listNames);
    if (plan.isEmpty())
        return {};
    const MadeWorkFolder work = makeWorkFolder(folder, plan, seams);
    if (work.path.isEmpty())
        return failure(Outcome::NoRoom, work.error, work.failed);
    ReorderResult result;
    result.workFolder = work.path;
    const int steps = static_cast<int>(plan.size()) * 2;
    // Out in the wanted order, so that the work folder holds them in that order too: a run cut
    // short in either half is finished by moving back what the work folder holds, as it stands.
    // The work folder holds nothing but its marker, whose name no file of the folder can have.
    const bool markerClash = std::any_of(plan.begin(), plan.end(), [&](const QByteArray& name) {
        return platform::fs::caselessKey(name) == platform::fs::caselessKey(workFolderMarker(folder));
    });
    const auto outward = markerClash ? ReorderSeams::Target::MayHoldIt : ReorderSeams::Target::WasEmpty;
    result = moveAll(plan, {folder, work.path, outward, 1}, result, seams,
                     [&](int i, const QByteArray& name) { return !progress || progress(i + 1, steps, name); });
    if (!result.ok())
        return result;
    // Only folders are left in the folder now; a folder seen empty needs no look per entry.
    result = moveAll(plan, {work.path, folder, targetOf(folder, seams), -1}, result, seams,
                     [&](int i, const QByteArray& name) {
                         return !progress || progress(static_cast<int>(plan.size()) + i + 1, steps, name);
                     });
    if (!result.ok())
        return result;
    // A short name may have taken a hole among the subfolders that the longer names before it
    // could not: then the files go out once more and come back behind plugged holes.
    if (seams.keepsEntryOrder && seams.keepsEntryOrder(folder) && !standsInPlanOrder(folder, plan, seams)) {
        result = moveAll(plan, {folder, work.path, outward, 1}, result, seams, {});
        if (!result.ok())
            return result;
        QList<QByteArray> plugs = plugHoles(folder, seams);
        // Behind the plugs the files need room at the folder's end; where it cannot be made, the
        // plugs go first and the files take the slots they came from, as before.
        if (!plugs.isEmpty() && makeRoomFor(QFile::encodeName(folder), plan, seams) != 0) {
            removeHolePlugs(folder, plugs, seams);
            plugs.clear();
        }
        result = moveAll(plan, {work.path, folder, ReorderSeams::Target::MayHoldIt, -1}, result, seams, {});
        removeHolePlugs(folder, plugs, seams);
        if (!result.ok())
            return result;
    }
    return removeWorkFolder(folder, work.path, result, seams);
}
