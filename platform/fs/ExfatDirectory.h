#pragma once

#include <optional>
#include <vector>

#include <QString>

namespace platform::fs {

// One entry set of an exFAT folder as the medium holds it.
struct ExfatEntry {
    QString name;
    bool inUse = false; // false: a deleted entry, whose slots the next new entry may take
    bool folder = false;
};

// The entries of the folder at path (inside the file system, "/" separated; "" or "/" for its
// root) on the exFAT file system in the device or image file at device, in on-disk order, deleted
// ones included. Read from the medium itself: a FUSE driver may list a folder in an order of its
// own (exfat-fuse lists the entries made since it mounted newest first). nullopt when the device
// cannot be read, holds no exFAT file system, or has no such folder.
std::optional<std::vector<ExfatEntry>> readExfatFolder(const QString& device, const QString& path);

} // namespace platform::fs
