#include "transfer/destination/DriveStatus.h"

#include <algorithm>
#include <limits>

#include <QFileInfo>

#include "platform/fs/PathParts.h"
#include "platform/text/SizeText.h"

using platform::fs::DriveType;

DriveStatus driveStatusOf(const QString& destination, const std::vector<platform::fs::MountEntry>& mounts,
                          const QString& sysfsRoot)
{
    DriveStatus status;
    // A stick that is not mounted leaves its folder missing below /media: that is no drive, not
    // the system disk that holds /media.
    if (platform::fs::liesOnAMissingMedium(destination))
        return status;
    // The files land where the path really leads, through links and "..".
    const QString resolved = platform::fs::resolvedPath(destination);
    const platform::fs::MountEntry* mount = platform::fs::mountOf(resolved, mounts);
    // A medium taken out leaves its mount point behind, empty: a folder missing below it is on no
    // drive, whatever file system holds the mount point itself.
    const QString place = platform::fs::mediaPlaceOf(resolved);
    if (!place.isEmpty() && !QFileInfo::exists(destination)
        && (!mount || platform::fs::mediaPlaceOf(mount->mountPoint) != place))
        return status;
    status.type = platform::fs::driveTypeOf(mount, sysfsRoot);
    if (mount) {
        status.mountPoint = mount->mountPoint;
        status.freeBytes = platform::fs::diskFree(mount->mountPoint);
    }
    return status;
}

QString driveKindText(DriveType type)
{
    switch (type) {
    case DriveType::Unknown:
        return QStringLiteral("Unknown");
    case DriveType::NoRootDir:
        return QStringLiteral("存在しない");
    case DriveType::Removable:
        return QStringLiteral("リムーバブルディスク");
    case DriveType::Fixed:
        return QStringLiteral("ハードディスク");
    case DriveType::Remote:
        return QStringLiteral("ネットワークドライブ");
    case DriveType::CdRom:
        return QStringLiteral("ＣＤ－ＲＯＭ");
    case DriveType::RamDisk:
        return QStringLiteral("ＲＡＭディスク");
    }
    return QStringLiteral("Unknown");
}

platform::Rgb driveKindColor(DriveType type)
{
    switch (type) {
    case DriveType::Removable:
        return platform::rgb(0, 128, 0);
    case DriveType::Fixed:
        return platform::rgb(170, 136, 0);
    case DriveType::Remote:
    case DriveType::RamDisk:
        return platform::rgb(255, 255, 0);
    case DriveType::Unknown:
    case DriveType::NoRootDir:
    case DriveType::CdRom:
        return platform::rgb(255, 0, 0);
    }
    return platform::rgb(255, 0, 0);
}

QString driveStatusCaption(const DriveStatus& status)
{
    return QStringLiteral("種類：") + driveKindText(status.type) + QStringLiteral("  空き容量：")
           + platform::text::sizeText(status.freeBytes) + QStringLiteral(" byte");
}

int capacityMaximumKiB(std::int64_t freeBytes)
{
    if (freeBytes <= 0)
        return 0;
    return static_cast<int>(std::min<std::int64_t>(freeBytes / 1024, std::numeric_limits<int>::max()));
}
