#include "transfer/reorder/MediumUpdate.h"

#include <map>
#include <set>

#include <QFile>

#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
#include "tracklist/TrackRows.h"

namespace {

// So many files to delete are named in the question; the rest are counted.
constexpr int kNamedInQuestion = 15;

bool isMp3Name(const QByteArray& name)
{
    return name.size() > 4 && name.right(4).toLower() == ".mp3";
}

} // namespace

UpdatePlan planUpdate(const TrackRows& rows, const QString& folder, const platform::fs::DirectoryListing& entries,
                      const std::function<std::int64_t(const QString& path)>& sizeOf)
{
    UpdatePlan plan;
    std::map<QString, qsizetype> onMedium;
    for (qsizetype i = 0; i < entries.names.size(); ++i)
        onMedium.emplace(platform::fs::caselessKey(entries.names[i]), i);
    const QString prefix = platform::fs::includeTrailingPathDelimiter(folder);
    std::set<QString> listed;
    for (int row = 0; row < rows.count(); ++row) {
        const QString caption = rows.row(row).caption;
        const QString key = platform::fs::caselessKey(QFile::encodeName(caption));
        if (!listed.insert(key).second) {
            plan.sameName << caption;
            continue;
        }
        if (!platform::fs::isPlainFileName(caption))
            continue;
        if (onMedium.count(key) == 0) {
            plan.toCopy.push_back(row);
            plan.copyBytes += std::max<std::int64_t>(sizeOf(rows.path(row)), 0);
        }
    }
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        const QByteArray& name = entries.names[i];
        if (entries.isFolder.value(i) || !isMp3Name(name) || listed.count(platform::fs::caselessKey(name)))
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
    if (deletions == 0)
        return text + QStringLiteral("\nよろしいですか？");
    text += QStringLiteral("\n\nリストにないファイル：");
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
    return plan.copyBytes <= freeBytes + (deleting ? plan.unlistedBytes : 0);
}
