#pragma once

#include <cstdint>

#include <QString>

// What the original platform's directory search and attribute queries told about one path.
namespace platform::fs {

// True when the path names an existing entry that is not a folder.
bool fileExists(const QString& path);
// True when the path names an existing folder; false for an empty text.
bool directoryExists(const QString& path);
// The size a directory search reports for the entry: its length for a file, 0 for a folder,
// and 0 when nothing is found.
std::int64_t fileSizeBySearch(const QString& path);

// The length of the file at path; -1 when there is no such file or it is a folder.
std::int64_t fileSizeOrNone(const QString& path);

// What one entry is, looked at without following a link: nothing, a folder, or another entry
// (a file or a link) of the given size.
struct EntryState {
    bool known = true; // false: the look itself failed (a medium pulled out), so nothing is known
    bool exists = false;
    bool folder = false;
    std::int64_t size = -1;
};
EntryState entryState(const QByteArray& path);

// True when the file at path is a program the system can start: executable, and an ELF binary or
// a script that names its interpreter ("#!"). On FAT media every file carries the execute bit, so
// the bit alone does not make a document a program.
bool isProgramFile(const QString& path);

// Whether a failed call's error is that of a medium gone away (pulled out, its driver's process
// ended) or no longer readable, rather than of the call itself.
bool isMediumGoneError(int error);

} // namespace platform::fs
