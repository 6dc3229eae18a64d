/*
 * Finds which mount holds a path, what kind of medium and file system it is, and how many bytes
 * are free there. currentMounts() hands out a parsed copy of the mount table, mountOf() picks an
 * entry from such a table, and driveTypeOf() and fileSystemOf() classify that entry by its type
 * name, device number, sysfs and udev's database. The picked entry is a pointer into the caller's
 * vector, so the vector has to outlive it. The cached table inside currentMounts() is shared
 * between threads and guarded by its own lock.
 */
#include "platform/fs/Mounts.h"

#include <memory>
#include <mutex>

#include <blkid/blkid.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "platform/fs/PathParts.h"

namespace platform::fs {
namespace {

// mountinfo writes space, tab, newline and backslash in paths as octal escapes (\040).
QString unescape(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // An escape needs three characters after the backslash; a shorter or non-octal tail is
        // copied as it stands. For \040 the value is 32, a space, and i skips the three digits.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3) {
                out.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

bool isUnder(const QString& path, const QString& mountPoint)
{
    if (mountPoint == QLatin1String("/"))
        return true;
    // A bare prefix is not enough: /mnt/usb holds /mnt/usb/a but not /mnt/usb2, where the next
    // character is no slash. The root is handled above because it ends in the slash itself.
    return path.startsWith(mountPoint)
           && (path.size() == mountPoint.size() || path[mountPoint.size()] == QLatin1Char('/'));
}

const QSet<QString>& networkTypes()
{
    static const QSet<QString> types = {
        QStringLiteral("nfs"),         QStringLiteral("nfs4"),
        QStringLiteral("cifs"),        QStringLiteral("smb3"),
        QStringLiteral("smbfs"),       QStringLiteral("ncpfs"),
        QStringLiteral("9p"),          QStringLiteral("afs"),
        QStringLiteral("ceph"),        QStringLiteral("coda"),
        QStringLiteral("lustre"),      QStringLiteral("glusterfs"),
        QStringLiteral("davfs"),       QStringLiteral("fuse.sshfs"),
        QStringLiteral("sshfs"),       QStringLiteral("fuse.glusterfs"),
        QStringLiteral("fuse.davfs2"), QStringLiteral("fuse.rclone"),
        QStringLiteral("fuse.s3fs"),   QStringLiteral("fuse.gvfsd-fuse"),
    };
    return types;
}

QString readSysfsValue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll()).trimmed();
}

// A mount's device number: the one mountinfo gives for a block-backed file system, or that of
// the device node a FUSE file system names as its source.
QString blockDeviceOf(const MountEntry& mount)
{
    // Major number 0 marks a file system without a block device of its own, so there the source
    // has to be asked.
    if (!mount.device.startsWith(QLatin1String("0:")))
        return mount.device;
    if (mount.source.startsWith(QLatin1String("/dev/"))) {
        struct stat st {};
        // st_rdev is the device the node stands for; st_dev would be the file system that holds
        // the node.
        if (::stat(QFile::encodeName(mount.source).constData(), &st) == 0 && S_ISBLK(st.st_mode))
            return QStringLiteral("%1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
    }
    return QString();
}

DriveType blockDriveType(const QString& device, const QString& sysfsRoot)
{
    const QString link = sysfsRoot + QStringLiteral("/dev/block/") + device;
    QString dir = QFileInfo(link).canonicalFilePath();
    if (dir.isEmpty())
        return DriveType::Fixed;
    // 8:17 may resolve to a folder ending in block/sdb/sdb1. The disk's name and its removable
    // flag belong to the parent, so a partition steps up one folder.
    if (QFileInfo::exists(dir + QStringLiteral("/partition")))
        dir = QFileInfo(dir).path();
    const QString disk = QFileInfo(dir).fileName();
    if (disk.startsWith(QLatin1String("sr")))
        return DriveType::CdRom;
    if (disk.startsWith(QLatin1String("zram")) || disk.startsWith(QLatin1String("ram")))
        return DriveType::RamDisk;
    // USB hard disks usually report 0 in removable, so the sysfs path and the mmcblk name count as
    // well. An unreadable flag is an empty text and does not match.
    if (readSysfsValue(dir + QStringLiteral("/removable")) == QLatin1String("1")
        || disk.startsWith(QLatin1String("mmcblk")) || dir.contains(QLatin1String("/usb")))
        return DriveType::Removable;
    return DriveType::Fixed;
}

} // namespace

std::vector<MountEntry> parseMountInfo(const QByteArray& text)
{
    std::vector<MountEntry> mounts;
    for (const QByteArray& line : text.split('\n')) {
        // id parent major:minor root mount-point options [optional fields...] - fstype source super-options
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf(QByteArray("-"));
        // The number of optional fields varies, so type and source are found from the dash. In "36
        // 35 98:0 / /mnt rw master:1 - ext3 /dev/root rw" it is field 7, the type field 8 and the
        // source field 9. Six fixed fields precede it; the empty text after the last newline has
        // no dash and is skipped.
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size())
            continue;
        MountEntry entry;
        entry.device = QString::fromLatin1(fields[2]);
        entry.mountPoint = unescape(fields[4]);
        entry.fsType = unescape(fields[dash + 1]);
        entry.source = unescape(fields[dash + 2]);
        mounts.push_back(std::move(entry));
    }
    return mounts;
}

const MountEntry* mountOf(const QString& path, const std::vector<MountEntry>& mounts)
{
    if (!path.startsWith(QLatin1Char('/')))
        return nullptr;
    const MountEntry* best = nullptr;
    for (const MountEntry& mount : mounts) {
        // With / and /home in the table, /home/a goes to /home, 5 characters against 1. The >=
        // lets a later mount on the same point win, as it hides the earlier one.
        if (isUnder(path, mount.mountPoint) && (!best || mount.mountPoint.size() >= best->mountPoint.size()))
            best = &mount;
    }
    return best;
}

DriveType driveTypeOf(const MountEntry* mount, const QString& sysfsRoot)
{
    if (!mount)
        return DriveType::NoRootDir;
    const QString& type = mount->fsType;
    // Types that tell the medium by name are settled first: tmpfs and most network mounts have no
    // block device and would otherwise end as Unknown.
    if (networkTypes().contains(type))
        return DriveType::Remote;
    if (type == QLatin1String("iso9660") || type == QLatin1String("udf"))
        return DriveType::CdRom;
    if (type == QLatin1String("tmpfs") || type == QLatin1String("ramfs"))
        return DriveType::RamDisk;
    const QString device = blockDeviceOf(*mount);
    if (device.isEmpty())
        return DriveType::Unknown;
    return blockDriveType(device, sysfsRoot);
}

QString blockDevicePathOf(const MountEntry& mount)
{
    struct stat st {};
    if (mount.source.startsWith(QLatin1String("/dev/")) && ::stat(QFile::encodeName(mount.source).constData(), &st) == 0
        && S_ISBLK(st.st_mode))
        return mount.source;
    return QString();
}

QString fileSystemOf(const MountEntry& mount, const QString& udevRoot)
{
    if (mount.fsType != QLatin1String("fuseblk"))
        return mount.fsType;
    const QString device = blockDeviceOf(mount);
    if (!device.isEmpty()) {
        QFile database(udevRoot + QStringLiteral("/b") + device);
        if (database.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : database.readAll().split('\n')) {
                // The prefix is 13 characters long, so a line with an empty value is passed over
                // and the superblock is tried instead.
                if (line.startsWith("E:ID_FS_TYPE=") && line.size() > 13)
                    return QString::fromLatin1(line.mid(13).trimmed());
            }
        }
    }
    const QString path = blockDevicePathOf(mount);
    if (!path.isEmpty()) {
        const std::unique_ptr<blkid_struct_probe, void (*)(blkid_probe)> probe(
            blkid_new_probe_from_filename(QFile::encodeName(path).constData()), blkid_free_probe);
        const char* type = nullptr;
        // The safe probe returns 0 only for one unambiguous result. The type text belongs to the
        // probe, so it is copied into the QString before the probe is freed.
        if (probe && blkid_probe_enable_superblocks(probe.get(), 1) == 0 && blkid_do_safeprobe(probe.get()) == 0
            && blkid_probe_lookup_value(probe.get(), "TYPE", &type, nullptr) == 0 && type)
            return QString::fromLatin1(type);
    }
    return mount.fsType;
}

bool keepsEntryOrder(const QString& fsType)
{
    static const QStringList kFat = {QStringLiteral("vfat"),        QStringLiteral("msdos"),
                                     QStringLiteral("exfat"),       QStringLiteral("fuse.fusefat"),
                                     QStringLiteral("fuse.exfat"),  QStringLiteral("fuse.exfat-fuse"),
                                     QStringLiteral("fuse.fatfuse")};
    return kFat.contains(fsType);
}

bool folderKeepsEntryOrder(const QString& folder)
{
    // This local copy keeps alive the entry that mount points to. The folder is resolved first
    // because a link in /home to a card would otherwise match the mount of /home.
    const std::vector<MountEntry> mounts = currentMounts();
    const MountEntry* mount = mountOf(resolvedPath(folder), mounts);
    return mount && keepsEntryOrder(fileSystemOf(*mount));
}

std::int64_t diskFree(const QString& mountPoint)
{
    if (mountPoint.isEmpty())
        return -1;
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(mountPoint).constData(), &st) != 0)
        return -1;
    // f_bavail leaves out the blocks reserved for root and counts in units of f_frsize. Both are
    // widened before the product, which passes 32 bits at 4 GiB.
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

std::optional<std::int64_t> knownFreeBytes(const QString& mountPoint)
{
    struct statvfs st {};
    // A full disk still has blocks, so it gives 0 and not nullopt.
    if (mountPoint.isEmpty() || ::statvfs(QFile::encodeName(mountPoint).constData(), &st) != 0 || st.f_blocks == 0)
        return std::nullopt;
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

std::vector<MountEntry> currentMounts()
{
    // The kernel flags the open mountinfo file with POLLPRI when anything is mounted or unmounted,
    // so a refresh on every keystroke costs one poll() instead of a parse. Copies run on worker
    // threads, so the table is shared under a lock and handed out as a copy.
    static std::mutex lock;
    // Opened before the first parse and kept open, since the kernel tracks changes per open file.
    // A mount made between the two is reported by the next poll.
    static int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    static std::vector<MountEntry> mounts;
    static bool loaded = false;
    const std::lock_guard<std::mutex> guard(lock);
    bool changed = !loaded;
    if (fd >= 0 && loaded) {
        // The zero timeout makes this a query that does not wait. Polling also marks the change as
        // seen, so it has to come before the read: a later change then shows up in the next call.
        pollfd p{fd, POLLPRI, 0};
        changed = ::poll(&p, 1, 0) > 0 && (p.revents & (POLLPRI | POLLERR));
    }
    if (changed) {
        // A separate file object reads from the start each time and leaves fd to polling. If it
        // cannot be opened, the previous table stays.
        QFile file(QStringLiteral("/proc/self/mountinfo"));
        if (file.open(QIODevice::ReadOnly))
            mounts = parseMountInfo(file.readAll());
        loaded = true;
    }
    return mounts;
}

} // namespace platform::fs
