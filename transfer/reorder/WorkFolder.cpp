#include "transfer/reorder/WorkFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <QFile>

#include "platform/fs/PathParts.h"

namespace {

const QByteArray kWorkName = QByteArrayLiteral(".norva-work");
const QByteArray kMarkerPrefix = QByteArrayLiteral(".norva-of-");
const QByteArray kRoomHolderPrefix = QByteArrayLiteral(".norva-room-");
constexpr int kMaxWorkFolders = 99;
// A throwaway entry's name is this long: long enough to take many slotCount at once, well inside the
// 255 characters every FAT and exFAT driver takes.
constexpr int kRoomHolderLength = 240;
// The largest cluster a medium may have (exFAT's; FAT's are 64 KiB at most), and a slot's bytes.
constexpr std::int64_t kLargestCluster = 32 * 1024 * 1024;
constexpr std::int64_t kSlotBytes = 32;

QString withoutTrailingDelimiters(const QString& folder)
{
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QByteArray parentOf(const QString& folder)
{
    return QFile::encodeName(platform::fs::extractFilePath(withoutTrailingDelimiters(folder)));
}

// ".norva-work", ".norva-work-2", …
QByteArray workName(int n)
{
    return n == 1 ? kWorkName : kWorkName + '-' + QByteArray::number(n);
}

bool isWorkName(const QByteArray& name)
{
    const QString key = platform::fs::caselessKey(name);
    for (int n = 1; n <= kMaxWorkFolders; ++n) {
        if (key == QString::fromLatin1(workName(n)))
            return true;
    }
    return false;
}

QByteArray roomHolderName(int n)
{
    QByteArray name = kRoomHolderPrefix + QByteArray::number(n) + '-';
    return name.leftJustified(kRoomHolderLength, 'x');
}

} // namespace

QByteArray workFolderMarker(const QString& folder)
{
    // FNV-1a over the name as the medium compares it: the marker is found whatever case a driver
    // shows the folder's name in.
    const QByteArray key =
        platform::fs::caselessKey(QFile::encodeName(platform::fs::extractFileName(withoutTrailingDelimiters(folder))))
            .toUtf8();
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return kMarkerPrefix + QByteArray::number(static_cast<qulonglong>(hash), 16).rightJustified(16, '0');
}

bool isRoomHolder(const QByteArray& name)
{
    return name.startsWith(kRoomHolderPrefix) && name.size() == kRoomHolderLength;
}

int directorySlotsFor(const QByteArray& name)
{
    const int length = static_cast<int>(QFile::decodeName(name).size());
    const int fat = 1 + (length + 12) / 13;
    const int exfat = 2 + (length + 14) / 15;
    return std::max(fat, exfat);
}

QString workFolderOf(const QString& folder, const ReorderSeams& seams)
{
    const QByteArray parent = parentOf(folder);
    const platform::fs::DirectoryListing entries = seams.list(QFile::decodeName(parent));
    const QByteArray marker = workFolderMarker(folder);
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        const QByteArray& name = entries.names[i];
        if (!entries.isFolder.value(i) || !isWorkName(name))
            continue;
        if (seams.look(parent + name + '/' + marker).exists)
            return QFile::decodeName(parent + name);
    }
    return {};
}

int makeRoomFor(const QByteArray& folder, const QList<QByteArray>& names, const ReorderSeams& seams)
{
    int needed = 0;
    for (const QByteArray& name : names)
        needed += directorySlotsFor(name);
    // Each holder may take fewer slots than its name suggests (exFAT packs more characters into an
    // entry than FAT): count it at the smaller figure.
    const int perHolder = std::min(1 + (kRoomHolderLength + 12) / 13, 2 + (kRoomHolderLength + 14) / 15);
    QList<QByteArray> holders;
    // What was made goes again, in reverse; on the way out of a failure its own errors tell nothing new.
    const auto undo = [&] {
        for (const QByteArray& holder : holders)
            seams.removeFile(folder + '/' + holder);
    };
    for (int n = 0; n * perHolder < needed; ++n) {
        const QByteArray holder = roomHolderName(n);
        if (const int error = seams.makeFile(folder + '/' + holder)) {
            undo();
            return error;
        }
        holders << holder;
    }
    while (!holders.isEmpty()) {
        if (const int error = seams.removeFile(folder + '/' + holders.constLast())) {
            undo();
            return error;
        }
        holders.removeLast();
    }
    return 0;
}

bool roomIsCertain(const QString& folder, int slotCount, const ReorderSeams& seams)
{
    if (!seams.freeBytes)
        return false;
    const std::optional<std::int64_t> free = seams.freeBytes(folder);
    return free && *free >= slotCount * kSlotBytes + kLargestCluster;
}

MadeWorkFolder makeWorkFolder(const QString& folder, const QList<QByteArray>& names, const ReorderSeams& seams)
{
    const QByteArray parent = parentOf(folder);
    const platform::fs::DirectoryListing siblings = seams.list(QFile::decodeName(parent));
    QByteArray work;
    for (int n = 1; n <= kMaxWorkFolders && work.isEmpty(); ++n) {
        const QString key = QString::fromLatin1(workName(n));
        bool taken = false;
        for (const QByteArray& sibling : siblings.names)
            taken = taken || platform::fs::caselessKey(sibling) == key;
        if (!taken)
            work = parent + workName(n);
    }
    if (work.isEmpty())
        return {{}, EEXIST, parent + kWorkName};
    if (const int error = seams.makeFolder(work)) {
        // A full FAT medium under some FUSE drivers keeps the entry of a folder it refused, with no
        // cluster of its own; the name was free a moment ago, so an empty folder there is that one.
        seams.removeFolder(work);
        return {{}, error, work};
    }
    const QByteArray marker = work + '/' + workFolderMarker(folder);
    if (const int error = seams.makeFile(marker)) {
        seams.removeFolder(work);
        return {{}, error, work};
    }
    int slotCount = 0;
    for (const QByteArray& name : names)
        slotCount += directorySlotsFor(name);
    if (const int error = roomIsCertain(folder, slotCount, seams) ? 0 : makeRoomFor(work, names, seams)) {
        seams.removeFile(marker);
        seams.removeFolder(work);
        return {{}, error, work};
    }
    return {QFile::decodeName(work), 0, {}};
}
