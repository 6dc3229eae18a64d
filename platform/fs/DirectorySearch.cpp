#include "platform/fs/DirectorySearch.h"

#include <cerrno>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include <QFile>

namespace platform::fs {
namespace {

bool endsWithCaseless(const char* name, size_t length, const QByteArray& suffix)
{
    if (length < static_cast<size_t>(suffix.size()))
        return false;
    return qstrnicmp(name + length - static_cast<size_t>(suffix.size()), suffix.constData(),
                     static_cast<size_t>(suffix.size()))
           == 0;
}

// nftw gives its callback no context; deletions run on the GUI thread only.
thread_local int t_treeError = 0;

int removeVisited(const char* path, const struct stat*, int type, struct FTW*)
{
    const bool folder = type == FTW_DP || type == FTW_DNR;
    const int result = folder ? ::rmdir(path) : ::unlink(path);
    if (result != 0 && t_treeError == 0)
        t_treeError = errno;
    return 0;
}

} // namespace

DirectoryListing listEntries(const QString& folder, const QString& extension)
{
    DirectoryListing listing;
    if (folder.isEmpty()) {
        listing.error = ENOENT;
        return listing;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!dir) {
        listing.error = errno;
        return listing;
    }
    const QByteArray suffix = QFile::encodeName(extension);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) {
            listing.error = errno;
            return listing;
        }
        const size_t length = qstrlen(entry->d_name);
        if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0)
            continue;
        if (endsWithCaseless(entry->d_name, length, suffix))
            listing.names << QByteArray(entry->d_name, static_cast<qsizetype>(length));
    }
}

QStringList findEntries(const QString& folder, const QString& extension)
{
    QStringList names;
    for (const QByteArray& name : listEntries(folder, extension).names)
        names << QFile::decodeName(name);
    return names;
}

int deleteFile(const QByteArray& path)
{
    if (path.isEmpty())
        return ENOENT;
    return ::unlink(path.constData()) == 0 ? 0 : errno;
}

int deleteTree(const QByteArray& path)
{
    if (path.isEmpty())
        return ENOENT;
    // Depth first, physical (links are not followed), on one file system.
    t_treeError = 0;
    if (::nftw(path.constData(), removeVisited, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT) != 0)
        return errno != 0 ? errno : EIO;
    return t_treeError;
}

} // namespace platform::fs
