/*
 * Answers questions about a path with stat(), lstat(), access() or the file's first bytes, and
 * sorts errno values. fileExists(), directoryExists() and the two size functions go through
 * statPath(), which follows links, so a dangling link counts as absent. entryState() looks at the
 * link itself.
 */
#include "platform/fs/FileInfo.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/fs/FileDescriptor.h"
#include "platform/fs/FileIo.h"

namespace platform::fs {
namespace {

bool statPath(const QString& path, struct stat& st)
{
    if (path.isEmpty())
        return false;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

bool fileExists(const QString& path)
{
    struct stat st {};
    return statPath(path, st) && !S_ISDIR(st.st_mode);
}

bool directoryExists(const QString& path)
{
    struct stat st {};
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

EntryState entryState(const QByteArray& path)
{
    struct stat st {};
    if (path.isEmpty())
        return {};
    if (::lstat(path.constData(), &st) != 0) {
        EntryState none;
        // Just these two errors prove the entry is absent; after another one, such as EIO, known
        // is false and exists says nothing.
        none.known = errno == ENOENT || errno == ENOTDIR;
        return none;
    }
    return {true, true, S_ISDIR(st.st_mode), static_cast<std::int64_t>(st.st_size)};
}

std::int64_t fileSizeBySearch(const QString& path)
{
    struct stat st {};
    if (!statPath(path, st) || S_ISDIR(st.st_mode))
        return 0;
    return static_cast<std::int64_t>(st.st_size);
}

std::int64_t fileSizeOrNone(const QString& path)
{
    struct stat st {};
    if (!statPath(path, st) || S_ISDIR(st.st_mode))
        return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool isProgramFile(const QString& path)
{
    if (path.isEmpty() || ::access(QFile::encodeName(path).constData(), X_OK) != 0)
        return false;
    // A folder can pass the access() check above, but openForReading() takes regular files only.
    const FileDescriptor file(openForReading(path));
    if (file.get() < 0)
        return false;
    char magic[4] = {};
    ssize_t n = 0;
    do
        n = ::read(file.get(), magic, sizeof magic);
    while (n < 0 && errno == EINTR);
    // n is tested first because a file may be shorter than the mark: two bytes are enough for a
    // script, four are needed for ELF.
    return (n >= 4
            && std::memcmp(magic,
                           "\x7f"
                           "ELF",
                           4)
                   == 0)
           || (n >= 2 && magic[0] == '#' && magic[1] == '!');
}

bool isMediumGoneError(int error)
{
    switch (error) {
    case ENOTCONN:
    case ECONNABORTED:
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case ESHUTDOWN:
    case EIO:
        return true;
    default:
        return false;
    }
}

} // namespace platform::fs
