#include "transfer/reorder/HolePlugs.h"

#include <set>

#include <QFile>

#include "platform/fs/DirectorySearch.h"
#include "platform/fs/PathParts.h"
#include "transfer/reorder/WorkFolder.h"

namespace {

// "~NRV0001.TMP": eight and three upper-case characters.
constexpr char kPlugPrefix[] = "~NRV";
constexpr char kPlugSuffix[] = ".TMP";
// A FAT folder holds at most 65,536 slots; far fewer plugs fill any real folder's holes.
constexpr int kMostPlugs = 9999;

QByteArray plugName(int n)
{
    return kPlugPrefix + QByteArray::number(n).rightJustified(4, '0') + kPlugSuffix;
}

QByteArray inFolder(const QString& folder, const QByteArray& name)
{
    return QFile::encodeName(platform::fs::includeTrailingPathDelimiter(folder)) + name;
}

} // namespace

bool isHolePlug(const QByteArray& name)
{
    if (name.size() != 12 || !name.startsWith(kPlugPrefix) || !name.endsWith(kPlugSuffix))
        return false;
    for (int i = 4; i < 8; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
    }
    return true;
}

QList<QByteArray> plugHoles(const QString& folder, const ReorderSeams& seams)
{
    QList<QByteArray> plugs;
    std::set<QString> taken;
    for (const QByteArray& name : seams.list(folder).names)
        taken.insert(platform::fs::caselessKey(name));
    for (int n = 1; n <= kMostPlugs; ++n) {
        const QByteArray name = plugName(n);
        if (taken.count(platform::fs::caselessKey(name)))
            continue;
        if (seams.makeFile(inFolder(folder, name)) != 0)
            break; // the folder takes no more: whatever holes are left, nothing fits them
        const platform::fs::DirectoryListing entries = seams.list(folder);
        // First fit fills the holes from the start: a plug before the one made before it means a
        // driver that places entries otherwise, where plugs help nothing.
        const qsizetype at = entries.names.indexOf(name);
        const qsizetype previous = plugs.isEmpty() ? -1 : entries.names.indexOf(plugs.constLast());
        if (entries.error != 0 || at < 0 || at == entries.names.size() - 1 || at < previous) {
            seams.removeFile(inFolder(folder, name));
            break;
        }
        plugs << name;
    }
    return plugs;
}

void removeHolePlugs(const QString& folder, const QList<QByteArray>& plugs, const ReorderSeams& seams)
{
    for (const QByteArray& name : plugs)
        seams.removeFile(inFolder(folder, name));
}

void removeLeftThrowaways(const QString& folder, const ReorderSeams& seams)
{
    const platform::fs::DirectoryListing entries = seams.list(folder);
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        const QByteArray& name = entries.names[i];
        if (!entries.isFolder.value(i) && (isHolePlug(name) || isRoomHolder(name))
            && seams.look(inFolder(folder, name)).size == 0)
            seams.removeFile(inFolder(folder, name));
    }
}
