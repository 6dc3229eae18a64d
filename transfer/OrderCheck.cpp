/*
 * Compares the rows of a run with what their folders hold, and words the result for the status
 * bar. checkOrder lists each folder once, matches rows by name and size, and counts the copied
 * files that break the order. It reaches the file systems through the seams alone, which
 * liveOrderCheckSeams fills with the real ones. orderSentence then works from the report only.
 */
#include "transfer/OrderCheck.h"

#include <algorithm>
#include <map>

#include "platform/fs/DirectorySearch.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"

namespace {

// The length of the longest strictly increasing subsequence (patience sorting).
int longestIncreasing(const std::vector<int>& values)
{
    // tails[k] is the smallest value that can end an increasing run of k + 1 values. For 0, 3, 1,
    // 2 it grows to 0, 3, becomes 0, 1 and ends as 0, 1, 2: length 3. lower_bound makes an equal
    // value replace its twin, which keeps the run strict.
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

OrderReport checkOrder(const std::vector<TransferPass>& passes, const OrderCheckSeams& seams)
{
    OrderReport report;
    struct Folder {
        std::map<QString, int> positions;
        std::vector<int> copiedPositions;
    };
    std::map<QString, Folder> folders;
    for (const TransferPass& pass : passes) {
        if (folders.count(pass.folder) == 0) {
            Folder& folder = folders[pass.folder];
            const QStringList names = seams.list(pass.folder);
            for (int i = 0; i < names.size(); ++i)
                folder.positions.emplace(names[i], i);
        }
    }
    // Without passes nothing was checked; otherwise this holds until a folder below withdraws it.
    report.orderChecked = !folders.empty();
    for (const TransferPass& pass : passes) {
        Folder& folder = folders[pass.folder];
        const auto found = folder.positions.find(pass.name);
        const QString target = platform::fs::includeTrailingPathDelimiter(pass.folder) + pass.name;
        const std::int64_t sourceSize = seams.size(pass.source);
        // A size of -1 means no file. Without the test for it, a missing source would equal a
        // target that vanished after the listing.
        const bool arrived = found != folder.positions.end() && sourceSize >= 0 && seams.size(target) == sourceSize;
        if (!arrived)
            report.notArrived.push_back(pass.row);
        if (pass.copied) {
            ++report.copied;
            if (arrived) {
                ++report.copiedInPlace;
                // Appended in the order of passes, so positions that rise mean the medium agrees
                // with that order.
                folder.copiedPositions.push_back(found->second);
            }
        }
    }
    for (auto& [path, folder] : folders) {
        if (!seams.keepsEntryOrder(path))
            report.orderChecked = false;
        const int inOrder = longestIncreasing(folder.copiedPositions);
        // Positions 0, 3, 1, 2 hold a run of 3, so 4 - 3 = 1 file is out of order. Folders are
        // measured apart, as positions in different listings cannot be compared.
        report.outOfOrder += static_cast<int>(folder.copiedPositions.size()) - inOrder;
    }
    // One folder that keeps no entry order voids the count of the others too.
    if (!report.orderChecked)
        report.outOfOrder = 0;
    return report;
}

OrderCheckSeams liveOrderCheckSeams()
{
    OrderCheckSeams seams;
    seams.list = [](const QString& folder) { return platform::fs::findEntries(folder, QString()); };
    seams.size = platform::fs::fileSizeOrNone;
    seams.keepsEntryOrder = [](const QString& folder) {
        const std::vector<platform::fs::MountEntry> mounts = platform::fs::currentMounts();
        // The path is resolved first, so a link is judged by the mount its target lies on. No
        // mount found counts as keeping no order.
        const platform::fs::MountEntry* mount = platform::fs::mountOf(platform::fs::resolvedPath(folder), mounts);
        return mount && platform::fs::keepsEntryOrder(platform::fs::fileSystemOf(*mount));
    };
    return seams;
}

QString orderSentence(const OrderReport& report)
{
    if (report.copied == 0)
        return {};
    QString sentence;
    if (report.copiedInPlace == 0)
        ; // nothing this run copied can be seen on the medium: no word about its order
    else if (!report.orderChecked)
        sentence =
            QStringLiteral("MP3ファイルを%1個転送しました。転送先がFAT形式ではないため、並び順は確かめていません。")
                .arg(report.copiedInPlace);
    else if (report.outOfOrder == 0)
        sentence =
            QStringLiteral("転送したMP3ファイル%1個は、すべてリストの順に並んでいます。").arg(report.copiedInPlace);
    else
        sentence = QStringLiteral("転送したMP3ファイルのうち%1個が、リストの順に並んでいません。"
                                  "「転送先をリストの順に並べ直す」で、コピーし直さずに並べ直せます。")
                       .arg(report.outOfOrder);
    // Counts rows this run did not copy as well, and stands alone when no copied file arrived.
    if (!report.notArrived.empty())
        sentence += QStringLiteral("リストのMP3ファイルのうち%1個は、転送先にありません（赤い行）。")
                        .arg(static_cast<int>(report.notArrived.size()));
    return sentence;
}
