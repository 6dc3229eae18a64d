#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform::fs {

// The entries directly in a folder whose names end in an extension, as the file system holds
// their names: bytes, which need not be valid in any encoding.
struct DirectoryListing {
    QList<QByteArray> names;
    QList<bool> isFolder; // beside names: whether each entry is a folder (a link never is)
    int error = 0;        // the system's error number when the folder could not be read, else 0
};

// The entries directly in folder whose names end in extension (".mp3"), compared without regard
// to ASCII letter case, in the order the file system lists them: on FAT and exFAT the order of
// the directory entries, which is the order a player meets them. Never sorted. Every kind of entry
// counts (files, folders, links, hidden entries); "." and ".." never do.
DirectoryListing listEntries(const QString& folder, const QString& extension);

// The same names as text, for callers that only show or compare them; an empty list when the
// folder cannot be read.
QStringList findEntries(const QString& folder, const QString& extension);

// The key two names on a FAT or exFAT medium are the same by: such a medium finds a name whatever
// its letter case, so "a.mp3" and "A.MP3" name one entry. Unicode simple case folding, close to
// the up-case table exFAT carries.
QString caselessKey(const QByteArray& name);

// Removes one entry permanently: a file or a link (the link itself, never what it points to).
// A folder is left alone (EISDIR). Returns 0, or the system's error number.
int deleteFile(const QByteArray& path);

// Removes one entry permanently with everything below it. Links are removed as links and never
// followed, and nothing on another file system mounted below it is touched. Returns 0, or the
// system's error number of the first entry that could not be removed.
int deleteTree(const QByteArray& path);

} // namespace platform::fs
