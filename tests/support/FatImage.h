#pragma once

#include <optional>
#include <vector>

#include <QString>

namespace fixtures {

// What one 32-byte slot of a FAT folder holds, read from the image itself.
enum class FatSlot { Live, Deleted, End };

// The entrySlots of a folder directly in the root of a FAT12/16/32 image, in on-disk order ("." and
// ".." included), named by its 8.3 name ("MUSIC"); the root's own entrySlots for an empty name.
// nullopt when the image or the folder cannot be read.
std::optional<std::vector<FatSlot>> fatFolderSlots(const QString& image, const QString& shortName);

// True when no deleted slot stands before the last live one: the next new entry cannot land in
// the middle of the folder.
bool noHoleBeforeTheLastEntry(const std::vector<FatSlot>& entrySlots);

} // namespace fixtures
