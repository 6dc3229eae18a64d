#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

// The "drive" of a path on Linux: the mount that holds it, and what kind of medium that is.
namespace platform::fs {

struct MountEntry {
    QString mountPoint;
    QString fsType;
    QString source;
    QString device; // "major:minor"
};

// The drive types of the original platform, with their values.
enum class DriveType {
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

// Parses the text of /proc/self/mountinfo, in its order (a later entry stacks on an earlier one).
std::vector<MountEntry> parseMountInfo(const QByteArray& text);

// The mount holding path: the longest mount point that is a whole-component prefix of it, the
// latest one on a tie. nullptr for an empty or relative text, or when nothing holds it.
const MountEntry* mountOf(const QString& path, const std::vector<MountEntry>& mounts);

// The kind of medium behind a mount, from its file system type and, for block devices, sysfs
// below sysfsRoot ("/sys" on a running system). nullptr is a drive that does not exist.
DriveType driveTypeOf(const MountEntry* mount, const QString& sysfsRoot);

// True for the file systems whose folders keep their entries in the order they were made, as a
// player reads them: FAT and exFAT, through the kernel or FUSE.
bool keepsEntryOrder(const QString& fsType);
// The same of the file system where a folder really is (through links and ".."), by the current
// mount table.
bool folderKeepsEntryOrder(const QString& folder);

// The file system on a mount: its type in the mount table, or for fuseblk (a FUSE driver of a
// block device: exfat-fuse, ntfs-3g, whose type the table does not tell) the device's own type,
// from udev's database below udevRoot ("/run/udev/data", readable by any user), else from the
// device's superblock when the device can be read; "fuseblk" when neither tells.
QString fileSystemOf(const MountEntry& mount, const QString& udevRoot = QStringLiteral("/run/udev/data"));

// The block device behind a mount, as a path: the table's source for a block device; empty for
// anything else.
QString blockDevicePathOf(const MountEntry& mount);

// Bytes free for the user on the file system mounted at mountPoint; -1 when the query fails or
// the text is empty.
std::int64_t diskFree(const QString& mountPoint);

// The free bytes where the file system can say; nullopt where it cannot (some FUSE drivers report
// no size at all, so a free count of 0 there tells nothing) or the query fails.
std::optional<std::int64_t> knownFreeBytes(const QString& mountPoint);

// The running system's mount table, read again only when the kernel reports a change. Safe to call
// from any thread; the copy stays as it is when the table changes.
std::vector<MountEntry> currentMounts();

} // namespace platform::fs
