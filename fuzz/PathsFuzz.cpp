// Path parts and the mount table.
#include "FuzzSupport.h"
#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    // Bytes that are not UTF-8 become replacement characters here, while the mount parser below
    // gets them raw.
    const QString path = QString::fromUtf8(bytes);
    platform::fs::extractFileName(path);
    platform::fs::extractFileExt(path);
    platform::fs::extractFilePath(path);
    platform::fs::extractFileDir(path);
    platform::fs::extractFileBaseName(path);
    platform::fs::changeFileExt(path, QStringLiteral(".ini"));
    // Holds for any path, the empty one included.
    if (!platform::fs::includeTrailingPathDelimiter(path).endsWith(QLatin1Char('/')))
        abort();
    platform::fs::isPlainFileName(path);
    const auto mounts = platform::fs::parseMountInfo(bytes);
    // Looks up a child of each mount point the parser found, so the lookup also runs on paths that
    // match the table, which random input would seldom do.
    for (const auto& mount : mounts)
        platform::fs::mountOf(mount.mountPoint + QStringLiteral("/x"), mounts);
    platform::fs::mountOf(path, mounts);
    return 0;
}
