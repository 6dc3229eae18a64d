#pragma once

#include <QString>
#include <QStringList>

namespace platform::fs {

// The names of the entries directly in folder whose names end in extension (".mp3"), compared
// without regard to ASCII letter case, in the order the file system lists them: on FAT and exFAT
// the order of the directory entries, which is the order a player meets them. Never sorted. Every
// kind of entry counts (files, folders, links, hidden entries); "." and ".." never do. An empty
// list when the folder cannot be read.
QStringList findEntries(const QString& folder, const QString& extension);

// Removes one entry permanently: a file or a link (the link itself, never what it points to).
// A folder is left alone. False when nothing was removed.
bool deleteFile(const QString& path);

// Removes one entry permanently with everything below it. Links are removed as links and never
// followed, and nothing on another file system mounted below it is touched. False when something
// could not be removed.
bool deleteTree(const QString& path);

} // namespace platform::fs
