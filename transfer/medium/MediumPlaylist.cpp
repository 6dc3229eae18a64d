#include "transfer/medium/MediumPlaylist.h"

#include <map>

#include <QDir>

#include "platform/fs/FileIo.h"
#include "platform/fs/PathParts.h"
#include "tracklist/Playlist.h"
#include "transfer/medium/OrderCheck.h"

namespace {

// The folder where its entries really are, so that a link to it and the folder itself are one.
QString realFolder(const QString& folder)
{
    const QString canonical = QDir(folder).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

} // namespace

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
    return platform::fs::replaceFileWhole(platform::fs::includeTrailingPathDelimiter(realFolder(folder)) + name,
                                          m3uBody(names), platform::fs::AtALink::Refuse);
}
