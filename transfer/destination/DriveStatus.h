#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "platform/Rgb.h"
#include "platform/fs/Mounts.h"

// What the drive status label says about a destination folder.
struct DriveStatus {
    platform::fs::DriveType type = platform::fs::DriveType::NoRootDir;
    QString mountPoint;          // the "drive part"; empty when nothing holds the text
    std::int64_t freeBytes = -1; // -1 when the query failed
};

DriveStatus driveStatusOf(const QString& destination, const std::vector<platform::fs::MountEntry>& mounts,
                          const QString& sysfsRoot);

// "リムーバブルディスク", "ハードディスク", ... and the label colour that goes with each kind.
QString driveKindText(platform::fs::DriveType type);
platform::Rgb driveKindColor(platform::fs::DriveType type);

// "種類：<kind>  空き容量：<size text> byte"
QString driveStatusCaption(const DriveStatus& status);

// The capacity meter's maximum: whole free KiB, 0 when nothing is free or the query failed,
// and at most the meter's range.
int capacityMaximumKiB(std::int64_t freeBytes);
