/*
 * Checks how a folder path is turned into a kind of drive, its free space, and the text, colour
 * and meter maximum shown for it. The path is matched to an entry of a mount table, the entry's
 * device number leads to a sysfs folder, and the two together decide the kind. The fixture builds
 * a table and a sysfs tree of its own, so most results do not depend on the machine; a few tests
 * read the live mounts instead. The mount lines and the sysfs links must agree on the device
 * numbers, or a device is not found.
 */
#include "transfer/destination/DriveStatus.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"
#include "support/Fixtures.h"

using platform::fs::DriveType;

namespace {

// A made-up system: its mount table and the sysfs entries behind its block devices.
class Drives : public ::testing::Test {
protected:
    void SetUp() override
    {
        sysfs = root.path() + QStringLiteral("/sys");
        // The disk says it is not removable ("0"), as this tree gives for a USB device, yet the
        // stick is expected to be Removable, so its place below usb1 has to count.
        disk(QStringLiteral("8:17"), QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1/1-1/host6/block/sdb/sdb1"),
             true, "0");
        // The card reader also says "0" and is not on USB; here the mmc path or name is what sets
        // it apart from a fixed disk.
        disk(QStringLiteral("179:1"), QStringLiteral("devices/platform/mmc0/mmc_host/block/mmcblk0/mmcblk0p1"), true,
             "0");
        disk(QStringLiteral("8:1"), QStringLiteral("devices/pci0000:00/ata1/block/sda/sda1"), true, "0");
        disk(QStringLiteral("8:2"), QStringLiteral("devices/pci0000:00/ata1/block/sda/sda2"), true, "0");
        // The opposite case: a plain SATA path, where only the "1" in the removable file makes the
        // disk Removable.
        disk(QStringLiteral("8:33"), QStringLiteral("devices/pci0000:00/sata2/block/sdc/sdc1"), true, "1");
        disk(QStringLiteral("11:0"), QStringLiteral("devices/pci0000:00/ata3/block/sr0"), false, "1");
        // The third field of each line is the device number that disk() linked above, and \040 is
        // the table's octal escape for a space, so the stick's folder is "USB STICK". Device 7:0
        // has no sysfs entry, so /mnt/iso can be told only by its file system type. The network,
        // tmpfs and proc lines have no block device behind them at all.
        mounts = platform::fs::parseMountInfo(
            "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
            "30 22 8:1 / /boot/efi rw shared:2 - vfat /dev/sda1 rw\n"
            "40 22 8:17 / /media/user/USB\\040STICK rw,nosuid shared:3 - vfat /dev/sdb1 rw\n"
            "41 22 179:1 / /media/user/SDCARD rw shared:4 - exfat /dev/mmcblk0p1 rw\n"
            "42 22 8:33 / /media/user/dock rw shared:5 - ext4 /dev/sdc1 rw\n"
            "43 22 0:50 / /mnt/nfs rw - nfs4 server:/export rw\n"
            "44 22 0:51 / /mnt/smb rw - cifs //server/share rw\n"
            "45 22 0:52 / /mnt/ssh rw - fuse.sshfs user@host: rw\n"
            "46 22 11:0 / /media/user/CDROM ro - iso9660 /dev/sr0 ro\n"
            "47 22 7:0 / /mnt/iso ro - iso9660 /dev/loop0 ro\n"
            "48 22 0:30 / /tmp rw - tmpfs tmpfs rw\n"
            "49 22 0:31 / /proc rw - proc proc rw\n"
            "50 48 0:32 / /tmp/inner rw - tmpfs tmpfs rw\n");
    }

    void disk(const QString& device, const QString& path, bool partition, const char* removable)
    {
        const QString full = sysfs + QLatin1Char('/') + path;
        QDir().mkpath(full);
        // As in the real sysfs, a partition has no removable file of its own; it belongs to the
        // disk one folder up. For sdb1 this writes sdb/sdb1/partition and sdb/removable. A device
        // without partitions, like sr0, holds the file itself.
        if (partition) {
            fixtures::writeFile(full, QStringLiteral("partition"), "1\n");
            fixtures::writeFile(QFileInfo(full).path(), QStringLiteral("removable"), QByteArray(removable) + "\n");
        } else {
            fixtures::writeFile(full, QStringLiteral("removable"), QByteArray(removable) + "\n");
        }
        QDir().mkpath(sysfs + QStringLiteral("/dev/block"));
        // The link is the way from a number to a device: dev/block/8:17 leads to the folder of
        // sdb1, and the folder names along the target tell which bus it hangs on.
        QFile::link(full, sysfs + QStringLiteral("/dev/block/") + device);
    }

    DriveType typeOf(const QString& path) const
    {
        // Paths are matched as text, without resolving links or asking whether they exist, so the
        // tables below can name folders this machine does not have.
        return platform::fs::driveTypeOf(platform::fs::mountOf(path, mounts), sysfs);
    }

    QTemporaryDir root;
    QString sysfs;
    std::vector<platform::fs::MountEntry> mounts;
};

TEST_F(Drives, KindsOfMedia)
{
    // The deepest mount that contains the path wins, so /tmp/inner/x belongs to /tmp/inner and not
    // to /tmp. A mount contains a path only at a folder boundary: /tmpfoo/x begins with the
    // letters of /tmp but falls to the root. Empty and relative paths match nothing, not even the
    // root.
    const struct {
        const char* path;
        DriveType type;
        const char* mountPoint;
    } cases[] = {
        {"/media/user/USB STICK/MUSIC", DriveType::Removable, "/media/user/USB STICK"},
        {"/media/user/SDCARD", DriveType::Removable, "/media/user/SDCARD"},
        {"/media/user/dock/x", DriveType::Removable, "/media/user/dock"},
        {"/home/user/Music", DriveType::Fixed, "/"},
        {"/boot/efi/EFI", DriveType::Fixed, "/boot/efi"},
        {"/mnt/nfs/songs", DriveType::Remote, "/mnt/nfs"},
        {"/mnt/smb", DriveType::Remote, "/mnt/smb"},
        {"/mnt/ssh/x", DriveType::Remote, "/mnt/ssh"},
        {"/media/user/CDROM/a", DriveType::CdRom, "/media/user/CDROM"},
        {"/mnt/iso", DriveType::CdRom, "/mnt/iso"},
        {"/tmp/x", DriveType::RamDisk, "/tmp"},
        {"/tmp/inner/x", DriveType::RamDisk, "/tmp/inner"},
        {"/tmpfoo/x", DriveType::Fixed, "/"},
        {"/proc/1", DriveType::Unknown, "/proc"},
        {"", DriveType::NoRootDir, ""},
        {"relative/MUSIC", DriveType::NoRootDir, ""},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(typeOf(path), c.type) << c.path;
        const auto* mount = platform::fs::mountOf(path, mounts);
        // No mount is written as an empty mount point in the table, and a null QString compares
        // equal to an empty one.
        EXPECT_EQ(mount ? mount->mountPoint : QString(), QString::fromUtf8(c.mountPoint)) << c.path;
    }
}

TEST_F(Drives, APathUnderNoListedMountHasNoDrive)
{
    // This table has no line for the root, the one entry that would otherwise catch every absolute
    // path.
    const auto onlyMedia = platform::fs::parseMountInfo("40 22 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n");
    EXPECT_EQ(platform::fs::mountOf(QStringLiteral("/home/x"), onlyMedia), nullptr);
    EXPECT_EQ(platform::fs::driveTypeOf(nullptr, sysfs), DriveType::NoRootDir);
}

TEST_F(Drives, TheDriveIsWhereTheFilesLandThroughLinksAndDotDot)
{
    // The temporary folder may itself be reached through a link. The table must hold the final
    // path, because the looked-up paths are resolved before they are matched.
    const QString base = QFileInfo(root.path()).canonicalFilePath();
    QDir().mkpath(base + QStringLiteral("/medium/MUSIC"));
    QDir().mkpath(base + QStringLiteral("/home"));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/medium"), base + QStringLiteral("/home/stick")));
    // The medium is an ordinary folder that the table merely declares to be a mount, so no rights
    // to mount anything are needed.
    const auto table = platform::fs::parseMountInfo(
        "22 1 8:2 / / rw shared:1 - ext4 /dev/sda2 rw\n"
        + QFile::encodeName(QStringLiteral("40 22 8:17 / %1/medium rw - vfat /dev/sdb1 rw\n").arg(base)));
    // Matching the text alone would go wrong here: home/stick looks like the fixed disk but leads
    // to the medium, and medium/../home looks like the medium but leads away from it. For a folder
    // not made yet, the part that exists is resolved and the rest is kept.
    const struct {
        QString path;
        DriveType type;
    } cases[] = {
        {base + QStringLiteral("/home/stick/MUSIC"), DriveType::Removable},
        {base + QStringLiteral("/home/stick/not/made/yet"), DriveType::Removable},
        {base + QStringLiteral("/medium/../home"), DriveType::Fixed},
        {base + QStringLiteral("/home/../medium/MUSIC"), DriveType::Removable},
        {QStringLiteral("relative/stick"), DriveType::NoRootDir},
    };
    for (const auto& c : cases)
        EXPECT_EQ(driveStatusOf(c.path, table, sysfs).type, c.type) << c.path.toStdString();
}

// A stick that is not mounted: its folder below /media is missing, and the disk that holds /media
// is not its drive. A folder not yet made on a disk or a mounted medium still has its drive.
TEST_F(Drives, AMediumThatIsNotMountedIsNoDrive)
{
    const auto live = platform::fs::currentMounts();
    // The false cases are not all usable folders: a relative path has no drive either, but it is
    // not a missing medium. The true cases cover /media, /mnt and /run/media, with and without a
    // user's folder in between.
    const struct {
        const char* path;
        bool missingMedium;
    } cases[] = {
        {"/media/norva-no-user/STICK/MUSIC", true},
        {"/media/norva-no-stick", true},
        {"/mnt/norva-no-stick/MUSIC", true},
        {"/run/media/norva-no-user/STICK", true},
        {"/tmp/norva-not-made/MUSIC", false},
        {"/home/norva-not-made", false},
        {"/tmp", false},
        {"relative/MUSIC", false},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(platform::fs::liesOnAMissingMedium(path), c.missingMedium) << c.path;
        if (c.missingMedium) {
            // These paths are judged against the real mounts and the real sysfs. The root mount
            // would match them by name, so the missing-medium rule has to come first to give no
            // drive.
            const DriveStatus status = driveStatusOf(path, live, QStringLiteral("/sys"));
            EXPECT_EQ(status.type, DriveType::NoRootDir) << c.path;
            EXPECT_TRUE(status.mountPoint.isEmpty()) << c.path;
            EXPECT_EQ(status.freeBytes, -1) << c.path;
        }
    }
}

// The empty mount point a medium leaves when it is taken out: a folder missing below it is on no
// drive, not on the disk that holds the mount point; once a medium is mounted there, it has one.
TEST_F(Drives, AFolderMissingBelowAnEmptyMountPointIsNoDrive)
{
    QDir().mkpath(QStringLiteral("/mnt"));
    // The folder has to lie really below /mnt, since the rule looks at the file system and not
    // only at the table. Where it cannot be made, the test is skipped and does not fail.
    QTemporaryDir place(QStringLiteral("/mnt/norva-empty-XXXXXX"));
    if (!place.isValid())
        GTEST_SKIP() << "cannot make a mount point under /mnt (not root; run in CI)";
    const QString folder = place.path() + QStringLiteral("/MUSIC");
    const QString line = QStringLiteral("60 22 8:17 / %1 rw - vfat /dev/sdb1 rw\n").arg(place.path());
    // The two tables differ in one line, the stick mounted on the new folder, and the folder MUSIC
    // is missing in both cases. The change from no drive to Removable can therefore come only from
    // the mount.
    const auto unmounted = platform::fs::parseMountInfo("22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n");
    const auto mountedThere =
        platform::fs::parseMountInfo("22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n" + line.toUtf8());
    const DriveStatus gone = driveStatusOf(folder, unmounted, sysfs);
    EXPECT_EQ(gone.type, DriveType::NoRootDir);
    EXPECT_TRUE(gone.mountPoint.isEmpty());
    EXPECT_EQ(gone.freeBytes, -1);
    EXPECT_EQ(capacityMaximumKiB(gone.freeBytes), 0);
    EXPECT_EQ(driveStatusCaption(gone), QStringLiteral("種類：存在しない  空き容量：-1 byte"));
    EXPECT_EQ(driveStatusOf(place.path(), unmounted, sysfs).type, DriveType::Fixed)
        << "the mount point itself is a folder of the disk";
    EXPECT_EQ(driveStatusOf(folder, mountedThere, sysfs).type, DriveType::Removable)
        << "a folder not yet made on a mounted medium";
    // The place is matched by whole folder names, so /mntx does not count as /mnt.
    EXPECT_EQ(platform::fs::mediaPlaceOf(folder), QStringLiteral("/mnt"));
    EXPECT_EQ(platform::fs::mediaPlaceOf(QStringLiteral("/mntx/a")), QString());
}

TEST_F(Drives, LabelTextsAndColours)
{
    DriveStatus removable{DriveType::Removable, QStringLiteral("/media/usb"), 1234567890};
    EXPECT_EQ(driveStatusCaption(removable),
              QStringLiteral("種類：リムーバブルディスク  空き容量：1,234,567,890 byte"));
    // 1234567890 / 1024 is 1205632 with 722 bytes left over, which are dropped.
    EXPECT_EQ(capacityMaximumKiB(removable.freeBytes), 1205632);
    DriveStatus missing{DriveType::NoRootDir, QString(), -1};
    EXPECT_EQ(driveStatusCaption(missing), QStringLiteral("種類：存在しない  空き容量：-1 byte"));

    const std::pair<DriveType, platform::Rgb> colours[] = {
        {DriveType::Unknown, platform::rgb(255, 0, 0)},   {DriveType::NoRootDir, platform::rgb(255, 0, 0)},
        {DriveType::Removable, platform::rgb(0, 128, 0)}, {DriveType::Fixed, platform::rgb(170, 136, 0)},
        {DriveType::Remote, platform::rgb(255, 255, 0)},  {DriveType::CdRom, platform::rgb(255, 0, 0)},
        {DriveType::RamDisk, platform::rgb(255, 255, 0)},
    };
    // The values are stored as a table so that a wrong colour is reported with the number of its
    // drive type.
    for (const auto& [type, colour] : colours)
        EXPECT_EQ(driveKindColor(type), colour) << static_cast<int>(type);
    EXPECT_EQ(driveKindText(DriveType::CdRom), QStringLiteral("ＣＤ－ＲＯＭ"));
    EXPECT_EQ(driveKindText(DriveType::RamDisk), QStringLiteral("ＲＡＭディスク"));
    EXPECT_EQ(driveKindText(DriveType::Unknown), QStringLiteral("Unknown"));
    EXPECT_EQ(driveKindText(DriveType::Remote), QStringLiteral("ネットワークドライブ"));
    EXPECT_EQ(driveKindText(DriveType::Fixed), QStringLiteral("ハードディスク"));
}

TEST_F(Drives, TheMeterMaximumInWholeKib)
{
    // Unknown space (-1) counts as no room, and a part of a KiB is dropped: 1023 bytes give 0 and
    // 1024 give 1. At the other end, 2^50 bytes are 2^40 KiB, more than a 32-bit integer holds, so
    // the result stops at 2147483647.
    EXPECT_EQ(capacityMaximumKiB(-1), 0);
    EXPECT_EQ(capacityMaximumKiB(0), 0);
    EXPECT_EQ(capacityMaximumKiB(1023), 0);
    EXPECT_EQ(capacityMaximumKiB(1024), 1);
    EXPECT_EQ(capacityMaximumKiB(std::int64_t(1) << 50), 2147483647) << "clamped to the meter's range";
}

TEST_F(Drives, TheRunningSystem)
{
    const auto& live = platform::fs::currentMounts();
    ASSERT_FALSE(live.empty());
    const auto* rootMount = platform::fs::mountOf(QStringLiteral("/"), live);
    ASSERT_NE(rootMount, nullptr);
    EXPECT_EQ(rootMount->mountPoint, QStringLiteral("/"));
    EXPECT_GT(platform::fs::diskFree(QStringLiteral("/")), 0);
    // An empty or missing mount point gives -1, the same number the captions above show for a
    // drive that does not exist; 0 would mean a drive that is full.
    EXPECT_EQ(platform::fs::diskFree(QString()), -1);
    EXPECT_EQ(platform::fs::diskFree(QStringLiteral("/no/such/mount")), -1);
}

} // namespace
