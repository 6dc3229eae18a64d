/*
 * Reads a FAT image byte by byte, without mounting it, to tell how the slots of a folder lie on
 * the disk. fatFolderSlots works out the layout from the boot sector, collects the folder's bytes,
 * from the root or through the root to a subfolder, and sorts each 32-byte slot into live, deleted
 * or end. noHoleBeforeTheLastEntry then judges that list.
 */
#include "support/FatImage.h"

#include <cstdint>
#include <cstring>

#include <QFile>

namespace fixtures {
namespace {

// Reads a little-endian number of at most 4 bytes, highest byte first: 00 02 gives 0x0200, 512.
// The cast keeps bytes from 0x80 up from being sign-extended.
std::uint32_t le(const QByteArray& b, qsizetype at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

} // namespace

std::optional<std::vector<FatSlot>> fatFolderSlots(const QString& image, const QString& shortName)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray all = file.readAll();
    // The fields read below lie within the first 512 bytes.
    if (all.size() < 512)
        return std::nullopt;
    const std::uint32_t bytesPerSector = le(all, 11, 2);
    const std::uint32_t sectorsPerCluster = le(all, 13, 1);
    const std::uint32_t reserved = le(all, 14, 2);
    const std::uint32_t fats = le(all, 16, 1);
    const std::uint32_t rootEntries = le(all, 17, 2);
    // A 16-bit field of 0 means that the 32-bit one holds the count; the FAT size below works
    // alike.
    const std::uint32_t totalSectors = le(all, 19, 2) ? le(all, 19, 2) : le(all, 32, 4);
    const std::uint32_t fatSize = le(all, 22, 2) ? le(all, 22, 2) : le(all, 36, 4);
    // Rounded up to whole sectors; on FAT32, with no fixed root, it comes to 0.
    const std::uint32_t rootSectors = (rootEntries * 32 + bytesPerSector - 1) / bytesPerSector;
    const std::uint32_t firstData = reserved + fats * fatSize + rootSectors;
    const std::uint32_t clusters = (totalSectors - firstData) / sectorsPerCluster;
    const int fatBits = rootEntries == 0 ? 32 : clusters < 4085 ? 12 : 16;
    const std::uint32_t clusterBytes = bytesPerSector * sectorsPerCluster;
    const auto next = [&](std::uint32_t cluster) -> std::uint32_t {
        const qsizetype fat = qsizetype(reserved) * bytesPerSector;
        if (fatBits == 32)
            return le(all, fat + cluster * 4, 4) & 0x0FFFFFFF;
        if (fatBits == 16)
            return le(all, fat + cluster * 2, 2);
        // Entries are 12 bits wide, so two share three bytes: cluster 2 has the low 12 bits at
        // offset 3, cluster 3 the high 12 bits at offset 4.
        const std::uint32_t pair = le(all, fat + cluster * 3 / 2, 2);
        return cluster & 1 ? pair >> 4 : pair & 0xFFF;
    };
    const std::uint32_t endMark = fatBits == 32 ? 0x0FFFFFF8 : fatBits == 16 ? 0xFFF8 : 0xFF8;
    const auto chain = [&](std::uint32_t cluster) {
        QByteArray bytes;
        // Numbers below 2 are no data clusters, and the count ends a chain that runs in a circle.
        for (std::uint32_t n = 0; cluster >= 2 && cluster < endMark && n <= clusters; ++n) {
            bytes += all.mid(qsizetype(firstData + (cluster - 2) * sectorsPerCluster) * bytesPerSector, clusterBytes);
            cluster = next(cluster);
        }
        return bytes;
    };
    // The FAT32 root is a cluster chain like any folder; on FAT12 and FAT16 it is a fixed area
    // behind the FATs.
    QByteArray folder = fatBits == 32
                            ? chain(le(all, 44, 4))
                            : all.mid(qsizetype(reserved + fats * fatSize) * bytesPerSector, rootEntries * 32);
    if (!shortName.isEmpty()) {
        // Names on disk are filled with blanks: "MUSIC" gets six to make 11.
        const QByteArray wanted = shortName.toLatin1().leftJustified(11, ' ');
        std::optional<std::uint32_t> found;
        for (qsizetype at = 0; at + 32 <= folder.size() && folder[at] != 0; at += 32) {
            if (folder.mid(at, 11) == wanted && (folder[at + 11] & 0x10))
                found = le(folder, at + 26, 2) | le(folder, at + 20, 2) << 16;
        }
        if (!found)
            return std::nullopt;
        folder = chain(*found);
    }
    std::vector<FatSlot> entrySlots;
    bool ended = false;
    for (qsizetype at = 0; at + 32 <= folder.size(); at += 32) {
        const unsigned char first = static_cast<unsigned char>(folder[at]);
        // The first zero byte ends the folder, so whatever stands in later slots counts as End
        // too.
        ended = ended || first == 0x00;
        entrySlots.push_back(ended ? FatSlot::End : first == 0xE5 ? FatSlot::Deleted : FatSlot::Live);
    }
    return entrySlots;
}

bool noHoleBeforeTheLastEntry(const std::vector<FatSlot>& entrySlots)
{
    // Walking from the back, a deleted slot is a hole only once a live one has been seen: Live,
    // Deleted, Live fails, while Live, Deleted, End passes, as does an empty list.
    bool liveSeen = false;
    for (auto it = entrySlots.rbegin(); it != entrySlots.rend(); ++it) {
        liveSeen = liveSeen || *it == FatSlot::Live;
        if (liveSeen && *it == FatSlot::Deleted)
            return false;
    }
    return true;
}

} // namespace fixtures
