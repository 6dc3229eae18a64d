#include "transfer/medium/MediumPlaylist.h"

#include <cerrno>
#include <map>

#include <QDir>
#include <QFile>

#include "platform/fs/DirectorySearch.h"
#include "platform/fs/FileIo.h"
#include "platform/fs/PathParts.h"
#include "tracklist/playlists/Playlist.h"
#include "transfer/medium/OrderCheck.h"

namespace {

// The folder where its entries really are, so that a link to it and the folder itself are one.
QString realFolder(const QString& folder)
{
    const QString canonical = QDir(folder).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

} // namespace

QString mediumPlaylistEntry(const QString& name)
{
    // Every M3U reader takes a line that starts with '#' for a comment, and some drop the spaces a
    // line starts with; "./" in front makes both a plain relative path that each of them finds.
    if (name.startsWith(QLatin1Char('#')) || (!name.isEmpty() && name.front().isSpace()))
        return QStringLiteral("./") + name;
    return name;
}

QString mediumPlaylistName(const QString& folder)
{
    const QString name = platform::fs::extractFileName(realFolder(folder));
    return name.isEmpty() ? QString() : name + QStringLiteral(".m3u");
}

QStringList songsInFolder(const OrderReport& report, const QString& folder)
{
    const QString wanted = realFolder(folder);
    std::map<QString, bool> isWanted;
    QStringList names;
    for (const auto& [songFolder, name] : report.songs) {
        auto known = isWanted.find(songFolder);
        if (known == isWanted.end())
            known = isWanted.emplace(songFolder, realFolder(songFolder) == wanted).first;
        if (known->second)
            names << name;
    }
    return names;
}

bool writeMediumPlaylist(const QString& folder, const QStringList& names)
{
    const QString name = mediumPlaylistName(folder);
    if (name.isEmpty())
        return false;
    QStringList entries;
    entries.reserve(names.size());
    for (const QString& song : names)
        entries << mediumPlaylistEntry(song);
    return platform::fs::replaceFileWhole(platform::fs::includeTrailingPathDelimiter(realFolder(folder)) + name,
                                          m3uBody(entries), platform::fs::AtALink::Refuse);
}

int removeMediumPlaylist(const QString& folder)
{
    const QString name = mediumPlaylistName(folder);
    if (name.isEmpty())
        return ENOENT;
    return platform::fs::deleteFile(
        QFile::encodeName(platform::fs::includeTrailingPathDelimiter(realFolder(folder)) + name));
}
