#pragma once

#include <memory>

#include <sys/types.h>

#include <QByteArray>
#include <QString>

#include "platform/fs/PendingCopy.h"

namespace platform::fs {

// The first half of copyWithoutOverwrite: creates and writes the target, without waiting for the
// medium. nullptr when nothing could be copied (and nothing was left behind), with the system's
// error number of the failure in *error when error is given.
std::unique_ptr<PendingCopy> copyUnflushed(const QString& source, const QString& target, int* error = nullptr);

// Copies source to target without ever touching a file that is already there: the target is
// created under its final name, exclusively, so nothing can slip in between a test and the
// creation, and no temporary name is used (on FAT a rename makes a new directory entry and breaks
// the entry order). The data is on the medium before this returns true; a copy that fails part-way
// removes its own target. The modification time of the source is kept.
bool copyWithoutOverwrite(const QString& source, const QString& target);

// Removes the entry name only while it is still the file identified by device and inode, so that
// a copy that failed never removes a file of the same name that another copy made meanwhile.
bool removeIfSameFile(const QByteArray& name, dev_t device, ino_t inode);

// Flushes the file system that holds path to its medium.
void syncFileSystem(const QString& path);

} // namespace platform::fs
