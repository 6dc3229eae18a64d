#include "platform/fs/DirectorySearch.h"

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

bool s_treeFailed = false;

int removeVisited(const char* path, const struct stat*, int type, struct FTW*)
{
    const bool folder = type == FTW_DP || type == FTW_DNR;
    const int result = folder ? ::rmdir(path) : ::unlink(path);
    if (result != 0)
        s_treeFailed = true;
    return 0;
}

} // namespace

QStringList findEntries(const QString& folder, const QString& extension)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!dir)
        return names;
    const QByteArray suffix = QFile::encodeName(extension);
    while (const dirent* entry = ::readdir(dir.get())) {
        const size_t length = qstrlen(entry->d_name);
        if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0)
            continue;
        if (endsWithCaseless(entry->d_name, length, suffix))
            names << QFile::decodeName(QByteArray(entry->d_name, static_cast<qsizetype>(length)));
    }
    return names;
}

bool deleteFile(const QString& path)
{
    return !path.isEmpty() && ::unlink(QFile::encodeName(path).constData()) == 0;
}

bool deleteTree(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Depth first, physical (links are not followed), on one file system.
    s_treeFailed = false;
    if (::nftw(QFile::encodeName(path).constData(), removeVisited, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT) != 0)
        return false;
    return !s_treeFailed;
}

} // namespace platform::fs
