#include "platform/fs/FileIo.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/fs/FileDescriptor.h"

namespace platform::fs {
namespace {

mode_t defaultFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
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
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return content;
        content.append(buffer, n);
    }
}

bool replaceFileContents(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    QString target = path;
    const QFileInfo link(path);
    if (link.isSymLink()) {
        target = link.canonicalFilePath();
        if (target.isEmpty())
            return false;
    }
    const QByteArray name = QFile::encodeName(target);
    mode_t mode = defaultFileMode();
    struct stat st {};
    if (::stat(name.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
            || ::access(name.constData(), W_OK) != 0)
            return false;
        mode = st.st_mode & 07777;
    }
    const qsizetype slash = name.lastIndexOf('/');
    QByteArray temp = name.left(slash + 1) + '.' + name.mid(slash + 1) + ".XXXXXX";
    FileDescriptor file(::mkostemp(temp.data(), O_CLOEXEC));
    if (file.get() < 0)
        return false;
    // Permissions are kept where the file system has them; FAT media have none to keep.
    ::fchmod(file.get(), mode);
    const bool written =
        writeAll(file.get(), bytes.constData(), static_cast<std::size_t>(bytes.size())) && ::fsync(file.get()) == 0;
    if (!file.close() || !written || ::rename(temp.constData(), name.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

} // namespace platform::fs
