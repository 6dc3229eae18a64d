/*
 * Turns the track rows into a function that picks their songs out of a folder's files, and counts
 * the renames in the resulting plan. The rows are read once, when the function is made; each later
 * call matches that snapshot against the file names it is given.
 */
#include "transfer/reorder/ListSongs.h"

#include <vector>

#include <QFile>

#include "platform/fs/PathParts.h"
#include "tracklist/MediumNames.h"
#include "tracklist/TrackRows.h"

FindListSongs listSongsIn(const TrackRows& rows, bool numbered, const QString& folder,
                          const std::function<std::int64_t(const QString& path)>& sizeOf)
{
    std::vector<WantedSong> wanted;
    std::vector<QString> sources;
    for (int row = 0; row < rows.count(); ++row) {
        wanted.push_back({mediumName(rows, row, numbered), rows.row(row).caption});
        sources.push_back(rows.path(row));
    }
    const QString prefix = platform::fs::includeTrailingPathDelimiter(folder);
    // Everything is captured by value, so the function does not depend on rows or folder
    // afterwards.
    return [wanted, sources, prefix, sizeOf](const QList<QByteArray>& files) {
        QStringList names;
        for (const QByteArray& file : files)
            names << QFile::decodeName(file);
        const SongsFound found = findSongs(
            wanted, names, true, true, [&](int entry) { return sizeOf(prefix + names[entry]); },
            [&](int song) { return sizeOf(sources[static_cast<size_t>(song)]); });
        QList<PlannedMove> songs;
        for (size_t k = 0; k < wanted.size(); ++k) {
            // entry indexes names and files alike, since both hold the same files in the same
            // order; a negative one leaves the song out.
            const int entry = found.entry[k];
            if (entry < 0)
                continue;
            const QByteArray now = files[entry];
            // A song under its own name keeps the medium's spelling of it; one whose name could not
            // stand in the folder keeps the name it has.
            const QString& name = wanted[k].name;
            const bool rename = found.stale[k] && platform::fs::isPlainFileName(name) && mediumCanHoldName(name);
            songs.push_back({now, rename ? QFile::encodeName(name) : now});
        }
        return songs;
    };
}

int renamesIn(const QList<PlannedMove>& plan)
{
    int renames = 0;
    // Names are compared byte for byte, so a change of case alone counts too.
    for (const PlannedMove& move : plan)
        renames += move.now != move.wanted ? 1 : 0;
    return renames;
}
