/*
 * Finds songs whose copy on the medium stopped partway, words the question about them and removes
 * them on request. findCutShortSongs indexes the folder's files by name, looks each row's name up
 * there, and compares contents only when the file is shorter than its source. The names it returns
 * keep the medium's own bytes, which removeCutShortSongs needs to delete exactly those files.
 */
#include "transfer/medium/CutShort.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include <unistd.h>

#include <QFile>

#include "platform/fs/DirectorySearch.h"
#include "platform/fs/FileDescriptor.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/FileIo.h"
#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
#include "tracklist/MediumNames.h"
#include "tracklist/TrackRows.h"

namespace {

// So much of each end of the shorter file is compared with the source: a cut copy differs from
// another song of the same name long before, and a whole read of every file would cost a copy.
constexpr qint64 kCompared = 64 * 1024;
// With 17 songs the question names 15 and adds a line for the other 2.
constexpr int kNamedInQuestion = 15;

QByteArray bytesAt(int fd, qint64 offset, qint64 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, bytes.data() + done, static_cast<size_t>(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        // An error or an early end of file gives an empty result, so a partial read is never
        // passed off as the requested range.
        if (n <= 0)
            return {};
        done += n;
    }
    return bytes;
}

// Whether the file at cut holds the first bytes of source, as far as cut goes.
bool beginsLike(const QString& cut, qint64 cutSize, const QString& source)
{
    // An empty file counts as cut short; past this point, an empty read means failure.
    if (cutSize == 0)
        return true;
    const platform::fs::FileDescriptor a(platform::fs::openForReading(cut));
    const platform::fs::FileDescriptor b(platform::fs::openForReading(source));
    if (a.get() < 0 || b.get() < 0)
        return false;
    const qint64 head = std::min(cutSize, kCompared);
    const QByteArray first = bytesAt(a.get(), 0, head);
    // Without the empty test, two failed reads would compare as equal.
    if (first.isEmpty() || first != bytesAt(b.get(), 0, head))
        return false;
    // The tail never overlaps the head. A 100 KiB file is compared whole, as 64 KiB and then 36
    // KiB; of a 1000 KiB file, the first 64 KiB and the range from 936 to 1000 KiB are compared.
    const qint64 tail = std::min(cutSize - head, kCompared);
    return tail == 0 || bytesAt(a.get(), cutSize - tail, tail) == bytesAt(b.get(), cutSize - tail, tail);
}

} // namespace

CutShortSongs findCutShortSongs(const TrackRows& rows, const QString& folder, bool caseless, bool numbered)
{
    CutShortSongs found;
    const platform::fs::DirectoryListing entries = platform::fs::listEntries(folder, QStringLiteral(".mp3"));
    if (entries.error != 0)
        return found;
    // Maps the name used for matching to the medium's spelling; if two files share a key, the
    // first listed is kept.
    std::map<QString, QByteArray> onMedium;
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        if (!entries.isFolder.value(i))
            onMedium.emplace(caseless ? platform::fs::caselessKey(entries.names[i])
                                      : QFile::decodeName(entries.names[i]),
                             entries.names[i]);
    }
    const QString prefix = platform::fs::includeTrailingPathDelimiter(folder);
    std::set<QString> seen;
    for (int row = 0; row < rows.count(); ++row) {
        const QString name = mediumName(rows, row, numbered);
        const QString key = caseless ? name.toCaseFolded() : name;
        // The name is recorded before the other checks, so a later row of the same name is skipped
        // even when the first one was rejected.
        if (!seen.insert(key).second || !platform::fs::isPlainFileName(name))
            continue;
        const auto there = onMedium.find(key);
        if (there == onMedium.end())
            continue;
        const QString target = prefix + QFile::decodeName(there->second);
        const QString source = rows.path(row);
        const platform::fs::EntryState state = platform::fs::entryState(QFile::encodeName(target));
        const std::int64_t sourceSize = platform::fs::fileSizeOrNone(source);
        // A file as long as its source is complete and a longer one is not a cut copy; a negative
        // source size leaves nothing to compare with. These tests spare most files the reading
        // below.
        if (!state.known || !state.exists || state.folder || sourceSize < 0 || state.size >= sourceSize)
            continue;
        if (beginsLike(target, state.size, source)) {
            found.rows.push_back(row);
            found.names << there->second;
        }
    }
    return found;
}

QString cutShortQuestion(const CutShortSongs& songs)
{
    QString text =
        QStringLiteral("転送先には、前の転送が途中で終わったため、途中までしかコピーされていない曲が%1個あります。")
            .arg(songs.names.size());
    for (qsizetype i = 0; i < songs.names.size() && i < kNamedInQuestion; ++i)
        text += QStringLiteral("\n　") + platform::text::decode(songs.names[i]);
    if (songs.names.size() > kNamedInQuestion)
        text += QStringLiteral("\n　ほか%1個").arg(songs.names.size() - kNamedInQuestion);
    return text
           + QStringLiteral("\n\n「はい」でこれらのファイルだけをコピーし直します。"
                            "「いいえ」でそのまま残します（赤い行）。");
}

int removeCutShortSongs(const QString& folder, const CutShortSongs& songs)
{
    const QByteArray prefix = QFile::encodeName(platform::fs::includeTrailingPathDelimiter(folder));
    int failure = 0;
    for (const QByteArray& name : songs.names) {
        // Results of 0, 13 and 30 return 13, with all three files tried.
        const int error = platform::fs::deleteFile(prefix + name);
        if (error && !failure)
            failure = error;
    }
    return failure;
}
