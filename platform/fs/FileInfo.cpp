#include "platform/fs/FileInfo.h"

#include <sys/stat.h>

#include <QFile>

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

} // namespace platform::fs
