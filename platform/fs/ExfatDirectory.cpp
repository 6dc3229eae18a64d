/*
 * Lists a folder of an exFAT file system by decoding its on-disk structures from a device or image
 * opened read-only. Volume turns the boot sector into byte offsets and cluster sizes, then gathers
 * a folder's clusters into one byte array. parseFolder() decodes that array into entries, each
 * with the place where its own data starts. readExfatFolder() alternates the two from the root
 * down through the path parts and returns the public half of the last folder's entries.
 */
#include "platform/fs/ExfatDirectory.h"

#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include "platform/fs/FileDescriptor.h"

namespace platform::fs {
namespace {

// Each byte is widened before its shift, since a promoted signed int cannot hold a top byte of
// 0x80 or more after << 24. The bytes 00 08 00 00 give 2048.
std::uint32_t le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
           | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t le64(const unsigned char* p)
{
    return static_cast<std::uint64_t>(le32(p)) | static_cast<std::uint64_t>(le32(p + 4)) << 32;
}

bool readAt(int fd, std::uint64_t offset, void* buffer, std::size_t size)
{
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::pread(fd, out, size, static_cast<off_t>(offset));
        if (n <= 0)
            return false;
        out += n;
        offset += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Borrows the descriptor, which must stay open as long as this object is used. Until open()
// succeeds the cluster count is 0, so readChain() yields no bytes.
class Volume {
public:
    explicit Volume(int fd) : m_fd(fd) {}

    bool open()
    {
        unsigned char boot[512];
        if (!readAt(m_fd, 0, boot, sizeof boot) || std::memcmp(boot + 3, "EXFAT   ", 8) != 0)
            return false;
        const unsigned sectorShift = boot[108];
        const unsigned clusterShift = boot[109];
        // Limits sectors to 512 to 4096 bytes and clusters to 32 MiB, which also bounds the shifts
        // below and the buffer in readChain().
        if (sectorShift < 9 || sectorShift > 12 || sectorShift + clusterShift > 25)
            return false;
        m_sectorSize = std::uint64_t(1) << sectorShift;
        m_clusterSize = std::uint64_t(1) << (sectorShift + clusterShift);
        m_fatOffset = le32(boot + 80) * m_sectorSize;
        m_heapOffset = le32(boot + 88) * m_sectorSize;
        m_clusterCount = le32(boot + 92);
        m_rootCluster = le32(boot + 96);
        return true;
    }

    std::uint32_t rootCluster() const { return m_rootCluster; }

    // The bytes of a cluster chain: contiguous when the entry says so, else followed through the
    // FAT, never further than the volume has clusters (a damaged chain cannot loop for ever).
    std::optional<QByteArray> readChain(std::uint32_t first, bool contiguous, std::uint64_t length) const
    {
        QByteArray bytes;
        std::uint32_t cluster = first;
        // Rounds up, so 5000 bytes in 4096-byte clusters take 2. A chain followed through the FAT
        // ignores length and runs to its end mark.
        const std::uint64_t clusters = contiguous ? (length + m_clusterSize - 1) / m_clusterSize : m_clusterCount;
        // Cluster numbers start at 2. The FAT's end mark lies outside the range, so it ends the
        // loop as a normal finish, and so does a damaged link that points outside: the bytes
        // gathered so far are returned.
        for (std::uint64_t n = 0; n < clusters && cluster >= 2 && cluster < m_clusterCount + 2; ++n) {
            QByteArray data(static_cast<qsizetype>(m_clusterSize), '\0');
            if (!readAt(m_fd, m_heapOffset + (cluster - 2) * m_clusterSize, data.data(), m_clusterSize))
                return std::nullopt;
            bytes += data;
            if (contiguous) {
                ++cluster;
                continue;
            }
            unsigned char next[4];
            if (!readAt(m_fd, m_fatOffset + std::uint64_t(cluster) * 4, next, sizeof next))
                return std::nullopt;
            cluster = le32(next);
        }
        return bytes;
    }

private:
    int m_fd;
    std::uint64_t m_sectorSize = 512;
    std::uint64_t m_clusterSize = 512;
    std::uint64_t m_fatOffset = 0;
    std::uint64_t m_heapOffset = 0;
    std::uint32_t m_clusterCount = 0;
    std::uint32_t m_rootCluster = 0;
};

struct ParsedEntry {
    ExfatEntry entry;
    std::uint32_t firstCluster = 0;
    bool contiguous = false;
    std::uint64_t length = 0;
};

std::vector<ParsedEntry> parseFolder(const QByteArray& bytes)
{
    std::vector<ParsedEntry> entries;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype count = bytes.size() / 32;
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned char* e = data + i * 32;
        const unsigned type = e[0];
        if (type == 0x00)
            break; // the end of the folder
        // The top bit only tells live from deleted: 0x85 is a file in use, 0x05 a deleted one, and
        // both are kept.
        if ((type & 0x7F) != 0x05)
            continue; // not a file entry set: the bitmap, the up-case table, the label, ...
        const int secondaries = e[1];
        ParsedEntry parsed;
        parsed.entry.inUse = (type & 0x80) != 0;
        parsed.entry.folder = (e[4] & 0x10) != 0;
        int nameLength = 0;
        QString name;
        for (int s = 1; s <= secondaries && i + s < count; ++s) {
            const unsigned char* sub = data + (i + s) * 32;
            if ((sub[0] & 0x7F) == 0x40) { // stream extension
                parsed.contiguous = (sub[1] & 0x02) != 0;
                nameLength = sub[3];
                parsed.firstCluster = le32(sub + 20);
                parsed.length = le64(sub + 24);
            } else if ((sub[0] & 0x7F) == 0x41) { // file name, 15 UTF-16 units
                // The stream extension must come before the names, since nameLength is 0 until
                // then. A 20-unit name takes 15 from the first name entry and 5 from the second.
                for (int c = 0; c < 15 && name.size() < nameLength; ++c)
                    name += QChar(static_cast<char16_t>(sub[2 + c * 2] | sub[3 + c * 2] << 8));
            }
        }
        parsed.entry.name = name;
        entries.push_back(std::move(parsed));
        // Steps over the secondaries, and the loop's own ++i over the primary: a set at slot 4
        // with 2 secondaries leads on to slot 7.
        i += secondaries;
    }
    return entries;
}

} // namespace

std::optional<std::vector<ExfatEntry>> readExfatFolder(const QString& device, const QString& path)
{
    const FileDescriptor fd(::open(QFile::encodeName(device).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return std::nullopt;
    Volume volume(fd.get());
    if (!volume.open())
        return std::nullopt;
    // No entry describes the root, so its length is unknown and its chain has to be followed
    // through the FAT.
    std::optional<QByteArray> folder = volume.readChain(volume.rootCluster(), false, 0);
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!folder)
            return std::nullopt;
        const std::vector<ParsedEntry> entries = parseFolder(*folder);
        const ParsedEntry* next = nullptr;
        for (const ParsedEntry& e : entries) {
            // Deleted folders are passed over because their clusters may already hold other data.
            // If names repeat, the last match is taken.
            if (e.entry.inUse && e.entry.folder && e.entry.name.compare(part, Qt::CaseInsensitive) == 0)
                next = &e;
        }
        if (!next)
            return std::nullopt;
        folder = volume.readChain(next->firstCluster, next->contiguous, next->length);
    }
    if (!folder)
        return std::nullopt;
    std::vector<ExfatEntry> result;
    for (ParsedEntry& e : parseFolder(*folder))
        result.push_back(std::move(e.entry));
    return result;
}

} // namespace platform::fs
