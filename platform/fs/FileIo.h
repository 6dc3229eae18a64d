#pragma once

#include <cstddef>
#include <optional>

#include <QByteArray>
#include <QString>

namespace platform::fs {

// Opens a regular file for reading and returns its descriptor, or -1. Never blocks: a named pipe,
// a device or a folder is refused as a file that cannot be opened.
int openForReading(const QString& path);

// Writes all size bytes at data to fd, going on after interruptions; false on any error.
bool writeAll(int fd, const char* data, std::size_t size);

// The whole content of a regular file; nullopt when it cannot be opened or read.
std::optional<QByteArray> readWholeFile(const QString& path);

// What a write does with a symbolic link where the file should be.
enum class AtALink {
    Follow, // the file the link leads to is written; the link keeps pointing there
    Refuse, // the write fails and nothing is written: for places the program chose itself
};

// Makes the file at path hold exactly bytes, creating it when it is not there; false when that
// could not be done. The file's directory entry is kept wherever it can be, since on FAT and exFAT a
// new entry takes the first free slot and a freed one is where the next copied file lands:
// - a file that does not exist is created directly under its name;
// - an existing file on a medium that keeps its entries in order (FAT, exFAT), or in a folder the
//   user cannot write to, is rewritten in place: every write checked, then flushed;
// - elsewhere the new content is written and flushed under a temporary name in the same folder
//   before it takes the old file's place, so a failure leaves the old file byte for byte.
// A file without any write permission counts as read-only even for root, a folder or a device is
// no file, and the file keeps its permissions.
bool writeFileContents(const QString& path, const QByteArray& bytes, AtALink link = AtALink::Follow);

// Makes the file at path hold exactly bytes by writing them, flushed, under a temporary name in the
// same folder and renaming that over path: a reader never sees half the bytes, and a failure leaves
// an old file as it was and nothing beside it. A new file gets the usual permissions (0666 less the
// umask), an old one keeps its own. A symbolic link at path is followed when link is Follow; with
// Refuse the link itself is replaced, so nothing is ever written through it. False on failure.
bool replaceFileWhole(const QString& path, const QByteArray& bytes, AtALink link = AtALink::Follow);

} // namespace platform::fs
