#pragma once

#include <QString>
#include <QStringList>

struct OrderReport;

// The playlist a transfer, a reorder and an update leave beside the songs, for players that follow
// a playlist rather than the order of the entries: "<the folder's own name>.m3u" in the folder.

// The playlist's file name for a folder ("/media/usb/MUSIC" gives "MUSIC.m3u"); empty for the
// root of the file system, which has no name.
QString mediumPlaylistName(const QString& folder);

// The line that names a song of the folder in its playlist: the name itself, or "./" and the name
// where a reader would take the bare name for a comment or trim it.
QString mediumPlaylistEntry(const QString& name);

// The songs of the report that stand in folder, in list order, as the medium spells them.
QStringList songsInFolder(const OrderReport& report, const QString& folder);

// Writes the playlist of names into folder, replacing one that is there: the whole file appears
// at once under its name or not at all, and a symbolic link of that name is replaced, never
// written through. False when it could not be written.
bool writeMediumPlaylist(const QString& folder, const QStringList& names);

// Removes folder's playlist (a link of its name as a link, never what it points to): 0, or the
// system's error number (ENOENT when there was none).
int removeMediumPlaylist(const QString& folder);
