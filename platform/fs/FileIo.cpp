/*
 * Reads whole files and replaces their content so that a failed write is noticed. Both writers
 * deal with a link first, then look at the encoded name with lstat(). writeFileContents() picks
 * one of three ways: creating the file, rewriting it in place, or renaming a temporary file over
 * it; replaceFileWhole() uses the rename alone. Each way goes through writeAndFlush() and then
 * checks close(), because a write error may show up only there.
 */
#include "platform/fs/FileIo.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/fs/CopyFile.h"
#include "platform/fs/FileDescriptor.h"
#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"

namespace platform::fs {

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as failure, or the loop could go on for ever.
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

int openForReading(const QString& path)
{
    if (path.isEmpty())
        return -1;
    // O_NONBLOCK keeps the open of a pipe without a writer from waiting for one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    // The open descriptor is checked, not the path, so the answer holds for the very file that
    // will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<QByteArray> readWholeFile(const QString& path)
{
    const FileDescriptor file(openForReading(path));
    if (file.get() < 0)
        return std::nullopt;
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // An error halfway drops what was read so far; a partial content is not returned.
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return content;
        content.append(buffer, n);
    }
}

namespace {

// Writes bytes from the current position, cuts the file after them when it was longer, and flushes.
bool writeAndFlush(int fd, const QByteArray& bytes)
{
    if (!writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    // Not every file system can truncate (some FUSE drivers); only a shorter content needs it.
    if (st.st_size > bytes.size() && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return false;
    return ::fsync(fd) == 0;
}

bool createNew(const QByteArray& name, const QByteArray& bytes)
{
    FileDescriptor file(
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (file.get() < 0)
        return false;
    struct stat made {};
    // Device and inode are noted while the file is open, so that a failed write can name the file
    // made here and not another that has since taken its name.
    const bool known = ::fstat(file.get(), &made) == 0;
    if (writeAndFlush(file.get(), bytes) && file.close())
        return true;
    if (known)
        removeIfSameFile(name, made.st_dev, made.st_ino);
    return false;
}

// Keeps the file's directory entry and its clusters. A longer content needs room on the medium:
// when the medium cannot hold it, nothing is touched and the old content stays whole.
bool rewriteInPlace(const QByteArray& name, const QByteArray& bytes)
{
    // Opened without O_TRUNC: the old content must survive until the room check has passed.
    FileDescriptor file(::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    struct statvfs fs {};
    if (bytes.size() > st.st_size && ::fstatvfs(file.get(), &fs) == 0 && fs.f_frsize > 0) {
        // Compares whole blocks: with 4096-byte blocks, growing from 5000 to 8000 bytes needs none
        // (2 to 2), growing to 9000 needs one (2 to 3).
        const auto clusters = [&](std::uint64_t size) { return (size + fs.f_frsize - 1) / fs.f_frsize; };
        const std::uint64_t needed =
            clusters(static_cast<std::uint64_t>(bytes.size())) - clusters(static_cast<std::uint64_t>(st.st_size));
        if (needed > fs.f_bavail)
            return false;
    }
    return writeAndFlush(file.get(), bytes) && file.close();
}

bool replaceThroughTemporary(const QByteArray& name, const QByteArray& bytes, mode_t mode)
{
    const qsizetype slash = name.lastIndexOf('/');
    // For a/b.ini this is a/.b.ini.XXXXXX, and mkostemp() writes the final letters into temp.
    // Staying in the same folder keeps rename() within one file system.
    QByteArray temp = name.left(slash + 1) + '.' + name.mid(slash + 1) + ".XXXXXX";
    FileDescriptor file(::mkostemp(temp.data(), O_CLOEXEC));
    if (file.get() < 0)
        return false;
    // Permissions are kept where the file system has them.
    ::fchmod(file.get(), mode);
    const bool written = writeAndFlush(file.get(), bytes);
    // The file is closed before the rename, so an error reported by close() still leaves the old
    // file in place.
    if (!file.close() || !written || ::rename(temp.constData(), name.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

bool keepsEntriesInOrder(const QString& path)
{
    const std::vector<MountEntry> mounts = currentMounts();
    const MountEntry* mount = mountOf(resolvedPath(path), mounts);
    // A fuseblk mount whose device cannot be told (exfat-fuse or ntfs-3g) is rewritten in place
    // too: right for exFAT, harmless elsewhere.
    const QString type = mount ? fileSystemOf(*mount) : QString();
    return keepsEntryOrder(type) || type == QLatin1String("fuseblk");
}

} // namespace

bool writeFileContents(const QString& path, const QByteArray& bytes, AtALink link)
{
    if (path.isEmpty())
        return false;
    QString target = path;
    const QFileInfo entry(path);
    if (entry.isSymLink()) {
        if (link == AtALink::Refuse)
            return false;
        target = entry.canonicalFilePath();
        if (target.isEmpty())
            return false;
    }
    const QByteArray name = QFile::encodeName(target);
    struct stat st {};
    // A missing file is the one lstat() failure that leads to creating it; other errors end the
    // write.
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT && createNew(name, bytes);
    if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
        || ::access(name.constData(), W_OK) != 0)
        return false;
    // /etc/a.ini gives /etc; for /a.ini the slash is at 0 and the minimum of 1 keeps the root
    // itself.
    const QByteArray folder = name.left(std::max<qsizetype>(name.lastIndexOf('/'), 1));
    // Renaming needs write access to the folder, rewriting does not.
    if (keepsEntriesInOrder(target) || ::access(folder.constData(), W_OK) != 0)
        return rewriteInPlace(name, bytes);
    return replaceThroughTemporary(name, bytes, st.st_mode & 07777);
}

bool replaceFileWhole(const QString& path, const QByteArray& bytes, AtALink link)
{
    if (path.isEmpty())
        return false;
    QString target = path;
    const QFileInfo entry(path);
    // With Refuse the target stays the link, so lstat() below sees the link and rename() replaces
    // it.
    if (entry.isSymLink() && link == AtALink::Follow) {
        target = entry.canonicalFilePath();
        if (target.isEmpty())
            return false;
    }
    const QByteArray name = QFile::encodeName(target);
    struct stat old {};
    const bool existed = ::lstat(name.constData(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode))
        return false;
    const qsizetype slash = name.lastIndexOf('/');
    // For /d/a.ini and process 42 the first try is /d/.a.ini.42.0.tmp; the last number goes up
    // only while such a name is taken.
    const QByteArray stem = name.left(slash + 1) + '.' + name.mid(slash + 1) + '.' + QByteArray::number(::getpid());
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = stem + '.' + QByteArray::number(attempt) + ".tmp";
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    FileDescriptor file(fd);
    if (file.get() < 0)
        return false;
    // A link's own mode bits say nothing about a file, so a link being replaced passes on no
    // permissions.
    if (existed && S_ISREG(old.st_mode))
        ::fchmod(file.get(), old.st_mode & 07777);
    const bool written = writeAndFlush(file.get(), bytes);
    if (!file.close() || !written || ::rename(temp.constData(), name.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    // The new name is on the medium only once its folder is flushed too.
    const FileDescriptor folder(
        ::open(slash > 0 ? name.left(slash).constData() : "/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Failure here is not reported: the new file has already taken its place.
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return true;
}

} // namespace platform::fs
