#pragma once

#include <QString>

namespace platform::fs {

// Copies source to target without ever touching a file that is already there: the target is
// created under its final name, exclusively, so nothing can slip in between a test and the
// creation, and no temporary name is used (on FAT a rename makes a new directory entry and breaks
// the entry order). The data is on the medium before this returns true; a copy that fails part-way
// removes its own target. The modification time of the source is kept.
bool copyWithoutOverwrite(const QString& source, const QString& target);

// Flushes the file system that holds path to its medium.
void syncFileSystem(const QString& path);

} // namespace platform::fs
