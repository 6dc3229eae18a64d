#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

class TrackRows;

// The names the list's songs have on the medium. With numbered names a song's name begins with its
// place in the list ("001 Intro.mp3"), so that players that sort a folder by name play the list in
// order too; otherwise it is the row's caption, as the list shows it.

// The digits of a list of count rows' numbers: as many as the count has, at least three.
int numberWidth(int count);

// The name the row's song has on the medium. The only place where a row becomes a name there.
QString mediumName(const TrackRows& rows, int row, bool numbered);

// Whether a medium can hold a file of this name: FAT and exFAT take 255 UTF-16 units (the file
// systems of Linux take 255 bytes, and refuse a longer name themselves). A numbered name is never
// cut to fit: its copy fails.
bool mediumCanHoldName(const QString& name);

// One song the list wants in a folder: the name it should have there, and the row's caption, which
// its stale names are made of.
struct WantedSong {
    QString name;
    QString caption;
};

// Where each wanted song stands in a folder's listing.
struct SongsFound {
    std::vector<int> entry;     // per song: its entry in the listing, -1 when it is not there
    std::vector<bool> stale;    // per song: found under a stale name, not under its own
    std::vector<bool> repeated; // per song: an earlier song wants the same name, so it is not its own
    int staleCount() const;
};

// Finds the songs in a folder's names (in the medium's order). Exact names first, as the medium
// matches them (caseless on FAT and exFAT): an entry whose name is a song's own name is that song's,
// whatever its size. Then, with staleToo, a song not found so is the first entry left whose name is
// the bare caption, or digits, a space and the caption, with the size of the song's file; an entry
// that could be the stale name of two songs is the one's whose caption is its whole name. The sizes
// are asked only of such entries: entrySize(i) of the entry, sourceSize(k) of the song's file (-1:
// none).
SongsFound findSongs(const std::vector<WantedSong>& wanted, const QStringList& names, bool caseless, bool staleToo,
                     const std::function<std::int64_t(int entry)>& entrySize,
                     const std::function<std::int64_t(int song)>& sourceSize);
