/*
 * Compares the list with a folder's listing to work out what to copy and what could be deleted,
 * words the question put to the user, and checks that the copies fit. Nothing here writes to the
 * medium: planUpdate only gathers rows, names and byte totals, and the other two functions work
 * from that plan alone. Whether the unlisted files go is not part of the plan, so updateFits is
 * told separately.
 */
#include "transfer/reorder/MediumUpdate.h"

#include <algorithm>
#include <set>
#include <vector>

#include <QFile>

#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
#include "tracklist/MediumNames.h"
#include "tracklist/TrackRows.h"

namespace {

// So many files to delete are named in the question; the rest are counted.
constexpr int kNamedInQuestion = 15;

// The name must be longer than the ending, so a file called just ".mp3" does not count, while
// "A.MP3" does.
bool isMp3Name(const QByteArray& name)
{
    return name.size() > 4 && name.right(4).toLower() == ".mp3";
}

} // namespace

UpdatePlan planUpdate(const TrackRows& rows, const QString& folder, const platform::fs::DirectoryListing& entries,
                      const std::function<std::int64_t(const QString& path)>& sizeOf, bool numbered)
{
    UpdatePlan plan;
    plan.numbered = numbered;
    const QString prefix = platform::fs::includeTrailingPathDelimiter(folder);
    QStringList files;
    // Folders are skipped, so places in files and in the listing drift apart: for a folder
    // followed by two songs, files 0 and 1 are entries 1 and 2.
    std::vector<qsizetype> entryOf; // each file's place in the listing
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        if (!entries.isFolder.value(i)) {
            files << QFile::decodeName(entries.names[i]);
            entryOf.push_back(i);
        }
    }
    // One entry per row with none skipped, so a song's index in wanted and in found is its row
    // number.
    std::vector<WantedSong> wanted;
    for (int row = 0; row < rows.count(); ++row)
        wanted.push_back({mediumName(rows, row, numbered), rows.row(row).caption});
    // The folders' names count too: a row of a folder's name is never copied over it.
    std::set<QString> folderNames;
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        if (entries.isFolder.value(i))
            folderNames.insert(platform::fs::caselessKey(entries.names[i]));
    }
    const SongsFound found = findSongs(
        wanted, files, true, true, [&](int entry) { return sizeOf(prefix + files[entry]); },
        [&](int song) { return sizeOf(rows.path(song)); });
    // Marks the files that a row accounts for; only the unmarked ones can become unlisted below.
    std::vector<bool> taken(static_cast<size_t>(files.size()), false);
    for (int row = 0; row < rows.count(); ++row) {
        const size_t k = static_cast<size_t>(row);
        // Tested before the match, so a repeated row neither claims a file nor adds to the copies.
        if (found.repeated[k]) {
            plan.sameName << wanted[k].name;
            continue;
        }
        if (found.entry[k] >= 0) {
            taken[static_cast<size_t>(found.entry[k])] = true;
            plan.renamed += found.stale[k] ? 1 : 0;
            continue;
        }
        if (!platform::fs::isPlainFileName(wanted[k].name) || !mediumCanHoldName(wanted[k].name)
            || folderNames.count(wanted[k].name.toCaseFolded()))
            continue;
        plan.toCopy.push_back(row);
        // A size of -1 counts as 0, so a missing source cannot lower the total; its row still
        // stays in toCopy.
        plan.copyBytes += std::max<std::int64_t>(sizeOf(rows.path(row)), 0);
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QByteArray& name = entries.names[entryOf[static_cast<size_t>(i)]];
        // Files other than MP3s are passed over, so they are never offered for deletion.
        if (taken[static_cast<size_t>(i)] || !isMp3Name(name))
            continue;
        plan.unlisted << name;
        plan.unlistedBytes += std::max<std::int64_t>(sizeOf(prefix + QFile::decodeName(name)), 0);
    }
    return plan;
}

QString updateQuestion(const UpdatePlan& plan)
{
    const int copies = static_cast<int>(plan.toCopy.size());
    const int deletions = static_cast<int>(plan.unlisted.size());
    QString text;
    if (copies > 0 && deletions > 0)
        text = QStringLiteral("%1曲をコピーし、リストにない%2個のファイルを削除して、リストの順に並べ直します。")
                   .arg(copies)
                   .arg(deletions);
    else if (copies > 0)
        text = QStringLiteral("%1曲をコピーして、リストの順に並べ直します。").arg(copies);
    else if (deletions > 0)
        text = QStringLiteral("リストにない%1個のファイルを削除して、リストの順に並べ直します。").arg(deletions);
    else
        text = QStringLiteral("転送先のファイルを、リストの順に並べ直します。");
    // Counted apart from copies and deletions, so this line can follow any of the four openings
    // above.
    if (plan.renamed > 0)
        text +=
            QStringLiteral("\n%1曲のファイル名を、オプションの設定に合わせて付け直します（%2）。")
                .arg(plan.renamed)
                .arg(plan.numbered ? QStringLiteral("リストでの番号を付けた名前") : QStringLiteral("番号のない名前"));
    text += QStringLiteral("\nコピーは足りない曲だけで、転送先のファイルを上書きすることはありません。");
    if (!plan.sameName.isEmpty()) {
        // Two rows of one name cannot both be there: the first of each is the one that counts.
        text += QStringLiteral("\n\nリストには、同じ名前の曲が%1個あります。それぞれ最初の行の曲だけを置き、"
                               "次の曲は転送しません（赤い行）：")
                    .arg(plan.sameName.size());
        for (qsizetype i = 0; i < plan.sameName.size() && i < kNamedInQuestion; ++i)
            text += QStringLiteral("\n　") + plan.sameName[i];
        if (plan.sameName.size() > kNamedInQuestion)
            text += QStringLiteral("\n　ほか%1個").arg(plan.sameName.size() - kNamedInQuestion);
    }
    // With nothing to delete there is no choice to explain, so the text ends in a plain
    // confirmation.
    if (deletions == 0)
        return text + QStringLiteral("\nよろしいですか？");
    text += QStringLiteral("\n\nリストにないファイル：");
    // With 20 files, the first 15 are named and the line after them counts the other 5.
    for (int i = 0; i < deletions && i < kNamedInQuestion; ++i)
        text += QStringLiteral("\n　") + platform::text::decode(plan.unlisted[i]);
    if (deletions > kNamedInQuestion)
        text += QStringLiteral("\n　ほか%1個").arg(deletions - kNamedInQuestion);
    text += QStringLiteral("\n\n「はい」でこれらを削除します。「いいえ」で残します（リストの曲のあとに並びます）。"
                           "「キャンセル」では何も変えません。");
    return text;
}

bool updateFits(const UpdatePlan& plan, bool deleting, std::int64_t freeBytes)
{
    // With 50 bytes to copy, 30 free and 25 unlisted, the copies fit when deleting (55) but not
    // otherwise. That sum holds only if the deletions come before the copies.
    return plan.copyBytes <= freeBytes + (deleting ? plan.unlistedBytes : 0);
}
