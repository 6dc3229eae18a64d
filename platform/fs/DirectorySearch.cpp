/*
 * Lists a folder's entries by name ending and deletes single entries or whole trees. A listing
 * first tries the raw device, for exFAT mounted through FUSE, and otherwise reads the folder with
 * readdir; both ways apply the same suffix test. Names stay raw bytes so that they can be passed
 * back to the deleting functions exactly, and findEntries decodes them for display. Failures come
 * back as error numbers, not exceptions.
 */
#include "platform/fs/DirectorySearch.h"

#include <cerrno>
#include <memory>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/fs/ExfatDirectory.h"
#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"

namespace platform::fs {
namespace {

// Compares only the tail: for "Song.MP3" and ".mp3" it is the 4 bytes from offset 4. The length
// test comes first because the unsigned subtraction would wrap for a shorter name. An empty suffix
// matches every name.
bool endsWithCaseless(const char* name, size_t length, const QByteArray& suffix)
{
    if (length < static_cast<size_t>(suffix.size()))
        return false;
    return qstrnicmp(name + length - static_cast<size_t>(suffix.size()), suffix.constData(),
                     static_cast<size_t>(suffix.size()))
           == 0;
}

// From the listing itself where the file system says (no look per entry, which on some FUSE
// drivers costs a scan of the folder), else from the entry.
bool isFolderEntry(DIR* dir, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    // An entry that cannot be examined, perhaps because it has just vanished, counts as no folder.
    struct stat st {};
    return ::fstatat(::dirfd(dir), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// nftw gives its callback no context; deletions run on the GUI thread only.
thread_local int t_treeError = 0;

// Returns 0 even after a failure so that the walk goes on and removes what it can. Only the first
// error is kept: if a file fails with EACCES, its folder then fails with ENOTEMPTY, and the caller
// should learn the cause, not the consequence.
int removeVisited(const char* path, const struct stat*, int type, struct FTW*)
{
    const bool folder = type == FTW_DP || type == FTW_DNR;
    const int result = folder ? ::rmdir(path) : ::unlink(path);
    if (result != 0 && t_treeError == 0)
        t_treeError = errno;
    return 0;
}

// exfat-fuse lists the entries it made since it mounted newest first, not in the medium's order:
// there the medium itself is read, when its device can be.
std::optional<DirectoryListing> listFromExfatDevice(const QString& folder, const QByteArray& suffix)
{
    const std::vector<MountEntry> mounts = currentMounts();
    const QString resolved = resolvedPath(folder);
    const MountEntry* mount = mountOf(resolved, mounts);
    if (!mount || mount->fsType != QLatin1String("fuseblk") || fileSystemOf(*mount) != QLatin1String("exfat"))
        return std::nullopt;
    const QString device = blockDevicePathOf(*mount);
    // Makes the path relative to the medium: with the mount point "/media/usb", "/media/usb/Music"
    // becomes "/Music". For the root mount nothing is cut, since that would take the leading
    // slash.
    const QString inside = resolved.mid(mount->mountPoint == QLatin1String("/") ? 0 : mount->mountPoint.size());
    const auto entries = device.isEmpty() ? std::nullopt : readExfatFolder(device, inside);
    if (!entries)
        return std::nullopt;
    DirectoryListing listing;
    for (const ExfatEntry& entry : *entries) {
        const QByteArray name = QFile::encodeName(entry.name);
        if (entry.inUse && endsWithCaseless(name.constData(), static_cast<size_t>(name.size()), suffix)) {
            listing.names << name;
            listing.isFolder << entry.folder;
        }
    }
    return listing;
}

} // namespace

DirectoryListing listEntries(const QString& folder, const QString& extension)
{
    DirectoryListing listing;
    if (folder.isEmpty()) {
        listing.error = ENOENT;
        return listing;
    }
    // An empty folder read from the device is still an answer; only nullopt leads on to readdir.
    if (auto fromDevice = listFromExfatDevice(folder, QFile::encodeName(extension)))
        return *fromDevice;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!dir) {
        listing.error = errno;
        return listing;
    }
    const QByteArray suffix = QFile::encodeName(extension);
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it is cleared before each call. After an error the names read so far are returned
        // along with it.
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) {
            listing.error = errno;
            return listing;
        }
        const size_t length = qstrlen(entry->d_name);
        if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0)
            continue;
        if (endsWithCaseless(entry->d_name, length, suffix)) {
            // The bytes are copied because the next readdir may overwrite the entry. Both lists
            // grow together, which keeps their indexes matching.
            listing.names << QByteArray(entry->d_name, static_cast<qsizetype>(length));
            listing.isFolder << isFolderEntry(dir.get(), *entry);
        }
    }
}

QStringList findEntries(const QString& folder, const QString& extension)
{
    QStringList names;
    for (const QByteArray& name : listEntries(folder, extension).names)
        names << QFile::decodeName(name);
    return names;
}

QString caselessKey(const QByteArray& name)
{
    return QFile::decodeName(name).toCaseFolded();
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
    // removeVisited does not stop the walk, so a nonzero result means nftw itself failed; EIO
    // stands in if errno is 0, so that this cannot pass for success.
    if (::nftw(path.constData(), removeVisited, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT) != 0)
        return errno != 0 ? errno : EIO;
    return t_treeError;
}

} // namespace platform::fs
