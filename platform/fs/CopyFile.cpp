#include "platform/fs/CopyFile.h"

#include <cerrno>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>

#include "platform/fs/FileDescriptor.h"
#include "platform/fs/FileIo.h"

namespace platform::fs {
namespace {

constexpr size_t kChunk = 4 * 1024 * 1024;

// Starts writing a chunk to the medium while the next one is copied, so that the flush at the end
// of the file finds little left to do.
void startWriteback(int out, off_t offset, off_t length)
{
    ::sync_file_range(out, offset, length, SYNC_FILE_RANGE_WRITE);
}

// The kernel copies between files of one file system type; between others (ext4 to vfat) it
// refuses, and a plain read/write loop takes over from where it stopped.
bool copyData(int in, int out, off_t size)
{
    off_t done = 0;
    while (done < size) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, kChunk, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF))
            break;
        if (n < 0)
            return false;
        if (n == 0)
            return true; // the source shrank: what there was has been copied
        startWriteback(out, done, n);
        done += n;
    }
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    for (;;) {
        const ssize_t n = ::read(in, buffer.get(), kChunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(out, buffer.get(), static_cast<size_t>(n)))
            return false;
        startWriteback(out, done, n);
        done += n;
    }
}

} // namespace

bool removeIfSameFile(const QByteArray& name, dev_t device, ino_t inode)
{
    struct stat named {};
    return ::lstat(name.constData(), &named) == 0 && named.st_dev == device && named.st_ino == inode
           && ::unlink(name.constData()) == 0;
}

std::unique_ptr<PendingCopy> copyUnflushed(const QString& source, const QString& target, int* error)
{
    const auto failed = [error](int failure) {
        if (error)
            *error = failure;
        return nullptr;
    };
    const QByteArray targetName = QFile::encodeName(target);
    // A pipe or a device in place of a listed file is refused at once instead of waited on.
    FileDescriptor in(openForReading(source));
    struct stat st {};
    if (in.get() < 0)
        return failed(errno);
    if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return failed(ENOENT);
    FileDescriptor out(::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return failed(errno);
    // From here on the target is ours, and a failure removes it.
    if (st.st_size > 0)
        ::fallocate(out.get(), FALLOC_FL_KEEP_SIZE, 0, st.st_size); // a hint; not every file system has it
    if (!copyData(in.get(), out.get(), st.st_size)) {
        int failure = errno;
        // Some FUSE drivers (fusefat) refuse a write with EPERM when the medium has no cluster left
        // (and report no free blocks at all): a refused write where the medium has not the room
        // for the file is a full medium.
        struct statvfs fs {};
        if (failure == EPERM && ::fstatvfs(out.get(), &fs) == 0
            && static_cast<off_t>(fs.f_bavail * fs.f_frsize) < st.st_size)
            failure = ENOSPC;
        if (error)
            *error = failure;
        struct stat made {};
        if (::fstat(out.get(), &made) == 0)
            removeIfSameFile(targetName, made.st_dev, made.st_ino);
        return nullptr;
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out.get(), times);
    return std::make_unique<PendingCopy>(out.release(), targetName);
}

bool copyWithoutOverwrite(const QString& source, const QString& target)
{
    const std::unique_ptr<PendingCopy> copy = copyUnflushed(source, target);
    return copy && copy->flush();
}

void syncFileSystem(const QString& path)
{
    FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY));
    if (fd.get() >= 0)
        ::syncfs(fd.get());
}

} // namespace platform::fs
