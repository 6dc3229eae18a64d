/*
 * Judges what a destination folder holds against the list and turns the verdict into text and red
 * rows. checkOrder reads folders through the replaceable functions of OrderCheckSeams, lets
 * findSongs match songs to entries, and fills an OrderReport. orderSentence, verdictInBrief and
 * redRowsOf only read that report, so the status sentence, the short verdict and the row colours
 * agree. The functions on names work from TrackRows instead, without a report. Positions are
 * indexes into a folder's listing, so the listing must keep the order in which it was read.
 */
#include "transfer/medium/OrderCheck.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <utility>

#include <QFile>

#include "platform/fs/DirectorySearch.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"
#include "platform/text/SystemError.h"
#include "tracklist/MediumNames.h"
#include "tracklist/TrackRows.h"

namespace {

// The length of the longest strictly increasing subsequence (patience sorting).
int longestIncreasing(const std::vector<int>& values)
{
    // tails[n] holds the smallest value that can end an increasing run of n + 1 values. For 0, 3,
    // 1, 2 it goes [0], [0, 3], [0, 1], [0, 1, 2], so the answer is 3. Its contents need not be a
    // run that occurs in the input; only its length counts.
    std::vector<int> tails;
    for (const int v : values) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), v);
        if (at == tails.end())
            tails.push_back(v);
        else
            *at = v;
    }
    return static_cast<int>(tails.size());
}

} // namespace

// Works in three stages: read each folder once, match all songs of a folder together, then judge
// the passes in list order. The last stage must follow list order, because listPositions is
// compared with it afterwards.
OrderReport checkOrder(const std::vector<TransferPass>& passes, const OrderCheckSeams& seams, bool staleNames)
{
    OrderReport report;
    struct Folder {
        bool keepsOrder = false;
        QStringList names;
        bool unreadable = false;
        std::vector<size_t> passes; // the passes into this folder, in list order
        std::vector<int> listPositions;
    };
    // Keyed by the folder exactly as the passes spell it, so two spellings of one folder are read
    // and judged separately.
    std::map<QString, Folder> folders;
    for (size_t p = 0; p < passes.size(); ++p) {
        const TransferPass& pass = passes[p];
        const bool seen = folders.count(pass.folder) != 0;
        Folder& folder = folders[pass.folder];
        folder.passes.push_back(p);
        if (seen)
            continue;
        folder.keepsOrder = seams.keepsEntryOrder(pass.folder);
        const FolderNames listing = seams.list(pass.folder);
        // Only the first unreachable folder is named in the report, but each one is marked, so
        // that its rows are left unjudged below. Other listing errors do not mark the folder.
        if (isOutOfReach(listing.error)) {
            folder.unreadable = true;
            if (!report.unreadableError) {
                report.unreadableError = listing.error;
                report.unreadableFolder = pass.folder;
            }
        }
        folder.names = listing.names;
        report.listed.emplace(pass.folder, listing.names);
    }
    // An empty list of passes checks nothing, so it must not count as a checked order. The loop
    // over the folders at the end can only withdraw this.
    report.orderChecked = !folders.empty();
    // Each folder's songs are found together: a name belongs to one song only.
    std::map<size_t, std::pair<int, bool>> foundOf; // by pass: the entry and whether its name is stale
    std::map<size_t, bool> repeatedOf;
    for (const auto& place : folders) {
        const Folder& folder = place.second; // named, not bound: lambdas below take it
        std::vector<WantedSong> wanted;
        for (const size_t p : folder.passes)
            wanted.push_back({passes[p].name, passes[p].caption});
        // The delimiter is added once here, since the entry names are appended to it directly.
        const QString prefix = platform::fs::includeTrailingPathDelimiter(place.first);
        // The results run parallel to wanted, and so to folder.passes: index k in them is the k-th
        // pass into this folder, not the k-th pass of the list. Stale names are not looked for in
        // an unreadable folder.
        const SongsFound found = findSongs(
            wanted, folder.names, folder.keepsOrder, staleNames && !folder.unreadable,
            [&](int entry) { return seams.size(prefix + folder.names[entry]); },
            [&](int song) { return seams.size(passes[folder.passes[static_cast<size_t>(song)]].source); });
        for (size_t k = 0; k < folder.passes.size(); ++k) {
            foundOf[folder.passes[k]] = {found.entry[k], found.stale[k]};
            repeatedOf[folder.passes[k]] = found.repeated[k];
        }
    }
    for (size_t p = 0; p < passes.size(); ++p) {
        const TransferPass& pass = passes[p];
        Folder& folder = folders[pass.folder];
        // Tested before the folder's state, so a repeated name is reported as such even where the
        // folder cannot be read. Such a pass adds nothing to the other counts.
        if (repeatedOf[p]) {
            report.sameName.push_back(pass.row);
            continue;
        }
        // Nothing is known of a folder that cannot be read: its rows are neither there nor missing.
        if (folder.unreadable) {
            report.copied += pass.copied ? 1 : 0;
            continue;
        }
        const auto [entry, stale] = foundOf[p];
        const std::int64_t sourceSize = seams.size(pass.source);
        // Stays -1 when no entry was found, which separates a missing file from one of another
        // size.
        std::int64_t targetSize = -1;
        if (entry >= 0)
            targetSize = seams.size(platform::fs::includeTrailingPathDelimiter(pass.folder) + folder.names[entry]);
        // Both sizes must be known: without the tests for >= 0, two files that cannot be measured
        // would compare equal as -1 and count as arrived.
        const bool arrived = targetSize >= 0 && sourceSize >= 0 && targetSize == sourceSize;
        if (!arrived) {
            report.notArrived.push_back(pass.row);
            if (targetSize >= 0 && sourceSize >= 0) {
                ++report.otherSize;
                report.otherSizeRows.push_back(pass.row);
            }
        } else {
            ++report.present;
            report.songs.emplace_back(pass.folder, folder.names[entry]);
            // A song under a stale name stands out of place whatever its entry's place.
            if (stale) {
                report.staleRows.push_back(pass.row);
                report.staleNames << folder.names[entry];
            } else {
                // Pushed in list order, with the entry's place on the medium as value: an
                // increasing sequence means that the medium follows the list.
                folder.listPositions.push_back(entry);
            }
        }
        if (pass.copied) {
            ++report.copied;
            if (arrived)
                ++report.copiedInPlace;
        }
    }
    for (auto& [path, folder] : folders) {
        if (!folder.keepsOrder || folder.unreadable)
            report.orderChecked = false;
        // Counted per folder, since entry indexes of different folders cannot be compared.
        // Positions 0, 3, 1, 2 hold a run of 3, so one file would have to move.
        const int inOrder = longestIncreasing(folder.listPositions);
        report.outOfOrder += static_cast<int>(folder.listPositions.size()) - inOrder;
    }
    report.outOfOrder += static_cast<int>(report.staleRows.size());
    // One folder without a dependable entry order voids the count for the whole report, stale
    // names included; staleRows itself is kept.
    if (!report.orderChecked)
        report.outOfOrder = 0;
    return report;
}

// Gives no rows on any listing error. Rows are wanted under their numbered names, one for each row
// in list order, so a song index from findSongs is also the row number.
std::vector<int> rowsUnderStaleNames(const TrackRows& rows, const QString& folder, const OrderCheckSeams& seams)
{
    const FolderNames listing = seams.list(folder);
    if (listing.error != 0)
        return {};
    std::vector<WantedSong> wanted;
    for (int row = 0; row < rows.count(); ++row)
        wanted.push_back({mediumName(rows, row, true), rows.row(row).caption});
    const QString prefix = platform::fs::includeTrailingPathDelimiter(folder);
    const SongsFound found = findSongs(
        wanted, listing.names, seams.keepsEntryOrder(folder), true,
        [&](int entry) { return seams.size(prefix + listing.names[entry]); },
        [&](int song) { return seams.size(rows.path(song)); });
    std::vector<int> stale;
    for (int row = 0; row < rows.count(); ++row) {
        if (found.stale[static_cast<size_t>(row)])
            stale.push_back(row);
    }
    return stale;
}

OrderCheckSeams liveOrderCheckSeams()
{
    OrderCheckSeams seams;
    seams.list = [](const QString& folder) {
        const platform::fs::DirectoryListing listing = platform::fs::listEntries(folder, QString());
        QStringList names;
        // One name for each entry, in the listing's order: callers use the index as the place on
        // the medium.
        for (const QByteArray& name : listing.names)
            names << QFile::decodeName(name);
        return FolderNames(names, listing.error);
    };
    seams.size = platform::fs::fileSizeOrNone;
    seams.keepsEntryOrder = platform::fs::folderKeepsEntryOrder;
    return seams;
}

bool isOutOfReach(int error)
{
    // A refused permission counts too, since it tells as little about which songs are there.
    return platform::fs::isMediumGoneError(error) || error == EACCES;
}

QString orderSentence(const OrderReport& report, OrderRemedy remedy)
{
    // What cannot be read is not said to be missing: one sentence says why nothing can be judged.
    if (report.unreadableError) {
        // The reason goes inside brackets in the middle of a sentence, so its own full stop is cut
        // off.
        QString reason = platform::text::systemErrorText(report.unreadableError);
        if (reason.endsWith(QStringLiteral("。")))
            reason.chop(1);
        // Both values go into one arg call, which replaces them in a single pass: a folder name
        // containing "%2" stays as it is.
        const QString unreadable =
            QStringLiteral("転送先 %1 を読めません（%2）。").arg(report.unreadableFolder, reason);
        if (report.copied == 0)
            return unreadable;
        return QStringLiteral("MP3ファイルを%1個転送しました。").arg(report.copied) + unreadable;
    }
    QString sentence;
    if (!report.orderChecked) {
        if (report.copiedInPlace > 0)
            sentence =
                QStringLiteral("MP3ファイルを%1個転送しました。転送先がFAT形式ではないため、並び順は確かめていません。")
                    .arg(report.copiedInPlace);
    } else if (report.present > 0 && report.outOfOrder == 0) {
        sentence =
            QStringLiteral("リストのMP3ファイル%1個は、転送先ですべてリストの順に並んでいます。").arg(report.present);
    } else if (report.present > 0) {
        sentence = QStringLiteral("リストのMP3ファイルのうち%1個が、転送先でリストの順に並んでいません。")
                       .arg(report.outOfOrder);
        sentence += remedy == OrderRemedy::Update
                        ? QStringLiteral("「転送先をリストに合わせる」で、コピーし直さずに並べ直せます。")
                        : QStringLiteral("「MP3ファイルを確認する」の「MP3を全部削除する」で転送先を空にしてから、"
                                         "もう一度転送してください。");
    }
    // The advice to rename is given only where the order was checked and updating is the remedy;
    // otherwise the rows are merely counted.
    if (!report.staleRows.empty())
        sentence +=
            QStringLiteral(
                "リストのMP3ファイルのうち%1個は、転送先でリストでの位置と合わない名前になっています（赤い行）。")
                .arg(static_cast<int>(report.staleRows.size()))
            + (report.orderChecked && remedy == OrderRemedy::Update
                   ? QStringLiteral("「転送先をリストに合わせる」で名前も直せます。")
                   : QString());
    if (!report.notArrived.empty())
        sentence += QStringLiteral("リストのMP3ファイルのうち%1個は、転送先にありません（赤い行）。")
                        .arg(static_cast<int>(report.notArrived.size()));
    // "そのうち" refers to the sentence before. That one is always present here, because checkOrder
    // puts each of these rows in notArrived as well.
    if (report.otherSize > 0)
        sentence +=
            QStringLiteral("そのうち%1個は、同じ名前でサイズの違うファイルが転送先にあるため、上書きしていません。")
                .arg(report.otherSize);
    if (!report.sameName.empty())
        sentence += QStringLiteral("リストのMP3ファイルのうち%1個は、同じ名前の曲がリストの前の行にあるため、"
                                   "転送していません（赤い行）。")
                        .arg(static_cast<int>(report.sameName.size()));
    return sentence;
}

RedRows redRowsOf(const OrderReport& report)
{
    // rows and reasons are filled in step and must stay equally long. A pass lands in at most one
    // of the three lists read here.
    RedRows red;
    const std::set<int> otherSize(report.otherSizeRows.begin(), report.otherSizeRows.end());
    for (const int row : report.notArrived) {
        red.rows.push_back(row);
        red.reasons.push_back(otherSize.count(row) ? QStringLiteral(
                                  "同じ名前でサイズの違うファイルが転送先にあるため、上書きしていません。")
                                                   : QStringLiteral("転送先にありません。"));
    }
    for (const int row : report.sameName) {
        red.rows.push_back(row);
        red.reasons.push_back(QStringLiteral("同じ名前の曲がリストの前の行にあるため、転送していません。"));
    }
    for (size_t i = 0; i < report.staleRows.size(); ++i) {
        red.rows.push_back(report.staleRows[i]);
        red.reasons.push_back(QStringLiteral("転送先では %1 という名前で、リストでの位置と合っていません。")
                                  .arg(report.staleNames.value(static_cast<qsizetype>(i))));
    }
    return red;
}

QStringList repeatedNames(const TrackRows& rows, bool caseless, bool numbered)
{
    std::set<QString> taken;
    QStringList repeated;
    for (int i = 0; i < rows.count(); ++i) {
        const QString name = mediumName(rows, i, numbered);
        // insert reports false for a name already taken, so a name held three times is added
        // twice. With caseless, "A.mp3" after "a.mp3" is a repeat, shown in its own spelling.
        if (!taken.insert(caseless ? name.toCaseFolded() : name).second)
            repeated << name;
    }
    return repeated;
}

QString sameNameQuestion(const QStringList& repeated)
{
    // Keeps the question to a readable height: of 17 names, 15 are shown and the last line says 2
    // more.
    constexpr int kNamed = 15;
    QString text =
        QStringLiteral("リストには、同じ名前の曲が%1個あります。転送先には同じ名前のファイルを1つしか置けないため、"
                       "それぞれ最初の行の曲だけをコピーし、次の曲は転送しません（赤い行）。")
            .arg(repeated.size());
    for (int i = 0; i < repeated.size() && i < kNamed; ++i)
        text += QStringLiteral("\n　") + repeated[i];
    if (repeated.size() > kNamed)
        text += QStringLiteral("\n　ほか%1個").arg(repeated.size() - kNamed);
    return text + QStringLiteral("\n\nよろしいですか？");
}

QString verdictInBrief(const OrderReport& report)
{
    if (report.unreadableError) {
        QString reason = platform::text::systemErrorText(report.unreadableError);
        if (reason.endsWith(QStringLiteral("。")))
            reason.chop(1);
        return QStringLiteral("転送先を読めません（%1）").arg(reason);
    }
    // The two lists share no pass, so the sum counts none twice.
    const int missing = static_cast<int>(report.notArrived.size() + report.sameName.size());
    // With no song of the list there, nothing stands in order or out of it: only what is missing.
    if (report.present == 0)
        return missing > 0 ? QStringLiteral("転送先：%1曲なし").arg(missing) : QStringLiteral("転送先：0曲");
    QString text;
    if (!report.orderChecked)
        text = QStringLiteral("転送先：%1曲（並び順は未確認）").arg(report.present);
    else if (report.outOfOrder == 0)
        text = QStringLiteral("転送先：%1曲すべてリストの順に並んでいます").arg(report.present);
    else
        text = QStringLiteral("転送先：%1曲がリストの順に並んでいません").arg(report.outOfOrder);
    if (missing > 0)
        text += QStringLiteral("・%1曲なし").arg(missing);
    return text;
}
