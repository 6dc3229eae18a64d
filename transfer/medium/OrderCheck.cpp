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
#include "tracklist/TrackRows.h"

namespace {

// The length of the longest strictly increasing subsequence (patience sorting).
int longestIncreasing(const std::vector<int>& values)
{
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
        bool keepsOrder = false;
        std::map<QString, std::pair<int, QString>> entries; // by key: position and the medium's name
        std::set<QString> counted;
        std::set<QString> listed; // the names the list's rows have taken so far
        bool unreadable = false;
        std::vector<int> listPositions;
    };
    std::map<QString, Folder> folders;
    // On FAT and exFAT a name is found whatever its case; elsewhere only as it is.
    const auto keyOf = [](const Folder& folder, const QString& name) {
        return folder.keepsOrder ? name.toCaseFolded() : name;
    };
    for (const TransferPass& pass : passes) {
        if (folders.count(pass.folder) == 0) {
            Folder& folder = folders[pass.folder];
            folder.keepsOrder = seams.keepsEntryOrder(pass.folder);
            const FolderNames listing = seams.list(pass.folder);
            if (isOutOfReach(listing.error)) {
                folder.unreadable = true;
                if (!report.unreadableError) {
                    report.unreadableError = listing.error;
                    report.unreadableFolder = pass.folder;
                }
            }
            const QStringList& names = listing.names;
            for (int i = 0; i < names.size(); ++i)
                folder.entries.emplace(keyOf(folder, names[i]), std::make_pair(i, names[i]));
            report.listed.emplace(pass.folder, names);
        }
    }
    report.orderChecked = !folders.empty();
    for (const TransferPass& pass : passes) {
        Folder& folder = folders[pass.folder];
        const QString key = keyOf(folder, pass.name);
        if (!folder.listed.insert(key).second) {
            report.sameName.push_back(pass.row);
            continue;
        }
        // Nothing is known of a folder that cannot be read: its rows are neither there nor missing.
        if (folder.unreadable) {
            report.copied += pass.copied ? 1 : 0;
            continue;
        }
        const auto found = folder.entries.find(key);
        const std::int64_t sourceSize = seams.size(pass.source);
        std::int64_t targetSize = -1;
        if (found != folder.entries.end())
            targetSize = seams.size(platform::fs::includeTrailingPathDelimiter(pass.folder) + found->second.second);
        const bool arrived = targetSize >= 0 && sourceSize >= 0 && targetSize == sourceSize;
        if (!arrived) {
            report.notArrived.push_back(pass.row);
            if (targetSize >= 0 && sourceSize >= 0) {
                ++report.otherSize;
                report.otherSizeRows.push_back(pass.row);
            }
        } else if (folder.counted.insert(key).second) {
            ++report.present;
            folder.listPositions.push_back(found->second.first);
            report.songs.emplace_back(pass.folder, found->second.second);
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
        const int inOrder = longestIncreasing(folder.listPositions);
        report.outOfOrder += static_cast<int>(folder.listPositions.size()) - inOrder;
    }
    if (!report.orderChecked)
        report.outOfOrder = 0;
    return report;
}

OrderCheckSeams liveOrderCheckSeams()
{
    OrderCheckSeams seams;
    seams.list = [](const QString& folder) {
        const platform::fs::DirectoryListing listing = platform::fs::listEntries(folder, QString());
        QStringList names;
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
    return platform::fs::isMediumGoneError(error) || error == EACCES;
}

QString orderSentence(const OrderReport& report, OrderRemedy remedy)
{
    // What cannot be read is not said to be missing: one sentence says why nothing can be judged.
    if (report.unreadableError) {
        QString reason = platform::text::systemErrorText(report.unreadableError);
        if (reason.endsWith(QStringLiteral("。")))
            reason.chop(1);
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
    if (!report.notArrived.empty())
        sentence += QStringLiteral("リストのMP3ファイルのうち%1個は、転送先にありません（赤い行）。")
                        .arg(static_cast<int>(report.notArrived.size()));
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
    return red;
}

QStringList repeatedNames(const TrackRows& rows, bool caseless)
{
    std::set<QString> taken;
    QStringList repeated;
    for (int i = 0; i < rows.count(); ++i) {
        const QString& name = rows.row(i).caption;
        if (!taken.insert(caseless ? name.toCaseFolded() : name).second)
            repeated << name;
    }
    return repeated;
}

QString sameNameQuestion(const QStringList& repeated)
{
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
