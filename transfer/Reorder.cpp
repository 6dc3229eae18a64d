#include "transfer/Reorder.h"

#include <cerrno>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/fs/FileInfo.h"
#include "platform/fs/PathParts.h"

namespace {

const QString kWorkPrefix = QStringLiteral(".norva-reorder-");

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

// Moves names from one folder to the other in the given order; stops at the first failure.
ReorderResult moveAll(const QList<QByteArray>& names, const QString& from, const QString& to,
                      ReorderSeams::Target target, const ReorderSeams& seams)
{
    for (const QByteArray& name : names) {
        if (const int error = seams.move(inFolder(from, name), inFolder(to, name), target))
            return {error, name};
    }
    return {};
}

// What a folder is known to hold before moves into it: nothing, when a listing finds it empty.
ReorderSeams::Target targetOf(const QString& folder, const ReorderSeams& seams)
{
    const platform::fs::DirectoryListing entries = seams.list(folder);
    return entries.error == 0 && entries.names.isEmpty() ? ReorderSeams::Target::WasEmpty
                                                         : ReorderSeams::Target::MayHoldIt;
}

} // namespace

ReorderSeams liveReorderSeams()
{
    ReorderSeams seams;
    seams.list = [](const QString& folder) { return platform::fs::listEntries(folder, QString()); };
    seams.move = moveWithoutReplacing;
    seams.makeFolder = [](const QByteArray& path) { return ::mkdir(path.constData(), 0777) == 0 ? 0 : errno; };
    seams.removeFolder = [](const QByteArray& path) { return ::rmdir(path.constData()) == 0 ? 0 : errno; };
    return seams;
}

QString workFolderOf(const QString& folder)
{
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return platform::fs::extractFilePath(path) + kWorkPrefix + platform::fs::extractFileName(path);
}

QList<QByteArray> reorderPlan(const QList<QByteArray>& entries, const QList<QByteArray>& listNames)
{
    const std::set<QByteArray> present(entries.begin(), entries.end());
    std::set<QByteArray> taken;
    QList<QByteArray> plan;
    for (const QByteArray& name : listNames) {
        if (present.count(name) && taken.insert(name).second)
            plan << name;
    }
    for (const QByteArray& name : entries) {
        if (taken.insert(name).second)
            plan << name;
    }
    return plan;
}

ReorderResult finishInterruptedReorder(const QString& folder, const ReorderSeams& seams)
{
    const QString work = workFolderOf(folder);
    if (!platform::fs::directoryExists(work))
        return {};
    const platform::fs::DirectoryListing left = seams.list(work);
    if (left.error != 0)
        return {left.error, QFile::encodeName(work)};
    if (ReorderResult moved = moveAll(left.names, work, folder, targetOf(folder, seams), seams); moved.error != 0)
        return moved;
    if (const int error = seams.removeFolder(QFile::encodeName(work)))
        return {error, QFile::encodeName(work)};
    return {};
}

ReorderResult reorderFolder(const QString& folder, const QList<QByteArray>& listNames, const ReorderSeams& seams)
{
    const platform::fs::DirectoryListing entries = seams.list(folder);
    if (entries.error != 0)
        return {entries.error, QFile::encodeName(folder)};
    const QList<QByteArray> plan = reorderPlan(entries.names, listNames);
    const QString work = workFolderOf(folder);
    if (const int error = seams.makeFolder(QFile::encodeName(work)))
        return {error, QFile::encodeName(work)};
    // Out in the wanted order, so that the work folder holds them in that order too: a run cut
    // short in either half is finished by moving back what the work folder holds, as it stands.
    // The work folder was just made, so it holds nothing the moves could meet.
    ReorderResult result = moveAll(plan, folder, work, ReorderSeams::Target::WasEmpty, seams);
    if (result.error == 0)
        result = moveAll(plan, work, folder, targetOf(folder, seams), seams);
    if (result.error != 0) {
        finishInterruptedReorder(folder, seams);
        return result;
    }
    if (const int error = seams.removeFolder(QFile::encodeName(work)))
        return {error, QFile::encodeName(work)};
    return {};
}
