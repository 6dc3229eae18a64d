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

// Replaces the file at path with bytes, or creates it. The new content is written completely and
// flushed under a temporary name in the same folder before it takes the old file's place, so a
// failure at any point (read-only file or folder, full disk, missing folder) leaves the old file
// byte for byte and returns false. A file without any write permission counts as read-only even
// for root; a symbolic link keeps pointing where it did, and the file keeps its permissions.
bool replaceFileContents(const QString& path, const QByteArray& bytes);

} // namespace platform::fs
