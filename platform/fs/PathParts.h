#pragma once

#include <QString>

// Path parts of the original platform, with "/" as the only delimiter.
namespace platform::fs {

// The text after the last "/".
QString extractFileName(const QString& path);
// From the last "." of the file name on, the "." included; empty when the name has none.
QString extractFileExt(const QString& path);
// The folder with its trailing delimiter: the text up to and including the last "/".
QString extractFilePath(const QString& path);
// The folder without a trailing delimiter, except for the root "/".
QString extractFileDir(const QString& path);
// The file name without its extension.
QString extractFileBaseName(const QString& path);
// The text with one "/" at its end, added unless it already ends in one.
QString includeTrailingPathDelimiter(const QString& path);
// The path with its extension replaced by ext (which carries its own ".").
QString changeFileExt(const QString& path, const QString& ext);

} // namespace platform::fs

namespace platform::fs {

// Where an absolute path really leads: its nearest existing ancestor with links and ".." resolved,
// then the rest of the path as written. Any other text is returned as it is.
QString resolvedPath(const QString& path);

// True when the absolute path does not exist and its missing part begins in a folder where
// removable media are mounted (/media, /media/<user>, /run/media/<user>, /mnt): the medium that
// would hold it is not there, and the file system above that folder is not its drive.
bool liesOnAMissingMedium(const QString& path);

// The folder where removable media are mounted that holds the absolute path ("/media",
// "/run/media" or "/mnt", the path itself or anything below it); empty for any other path.
QString mediaPlaceOf(const QString& path);

// True when name can only mean an entry directly inside a folder: not empty, not "." or "..",
// and without "/" or NUL.
bool isPlainFileName(const QString& name);

} // namespace platform::fs
