/*
 * Turns a ReorderResult into the Japanese sentences the user reads, without changing the result or
 * touching the medium. The failure text chooses its message by outcome and, for a failed move,
 * adds the system's reason and where the files are now. That last part comes from waitingText,
 * which the text for a stopped run shares. An empty string tells the caller there is nothing to
 * say.
 */
#include "transfer/reorder/ReorderMessages.h"

#include <cerrno>

#include <QFile>

#include "platform/text/Codec.h"
#include "platform/text/SystemError.h"

namespace {

QString reasonOf(int error)
{
    if (error == EEXIST)
        return QStringLiteral("同じ名前の項目が、移動先にすでにあります。");
    return platform::text::systemErrorText(error);
}

// Where the files of a run cut short are now, and what puts them back.
QString waitingText(const ReorderResult& result)
{
    // With waiting at 0 the text says every file is in its original folder; with 3 it gives that
    // count and the work folder's path.
    if (result.waiting <= 0)
        return QStringLiteral("ファイルはすべて元のフォルダにあります。");
    return QStringLiteral("%1個のファイルが作業フォルダ %2 で待っています。"
                          "転送先に書き込むコマンド（転送、並べ直し、リストに合わせる）か"
                          "「MP3ファイルを確認する」を次に使うと、元のフォルダに戻します。")
        .arg(result.waiting)
        .arg(result.workFolder);
}

} // namespace

QString reorderFailureText(const ReorderResult& result)
{
    using Outcome = ReorderResult::Outcome;
    const QString name = platform::text::decode(result.name);
    switch (result.outcome) {
    case Outcome::Done:
    case Outcome::Stopped:
        return {};
    case Outcome::NoRoom:
        // This case shows no system reason: the free space could not be confirmed, so only the
        // folder is named.
        if (result.namesNeedRoom)
            return QStringLiteral("ファイル名を付け直すと、転送先 %1 のフォルダに今より多くの場所が要りますが、"
                                  "メディアの空きが足りるか確かめられません。\n"
                                  "ファイルは1つも動かしていません。不要なファイルを削除して空きを増やしてから、"
                                  "もう一度実行してください。")
                .arg(name);
        return QStringLiteral("並べ直すための作業フォルダ %1 を用意できません。\n%2\n"
                              "ファイルは1つも動かしていません。メディアに空きがないときは、"
                              "不要なファイルを削除してから、もう一度実行してください。")
            .arg(name, reasonOf(result.error));
    case Outcome::Failed:
        break;
    }
    // The failed entry is the work folder itself, so the trouble was removing it, not moving a
    // file. The comparison is between encoded bytes, hence the raw result.name and not the decoded
    // one.
    if (!result.workFolder.isEmpty() && result.name == QFile::encodeName(result.workFolder))
        return QStringLiteral("作業フォルダ %1 を削除できません。\n%2").arg(name, reasonOf(result.error));
    // Both values go in through one arg call: chained calls would take a "%2" inside a file name
    // for a placeholder.
    QString text = QStringLiteral("%1 を移動できません。\n%2\n").arg(name, reasonOf(result.error));
    // The medium went with a move in hand: its driver may have written the move half, and may not
    // have written the moves before it. Only what stays true whatever it wrote is said.
    if (result.mediumOutOfReach && !result.workFolder.isEmpty())
        return text
               + QStringLiteral("%1 は、元のフォルダにも作業フォルダ %2 にも残っていないことがあります。"
                                "ほかのファイルは、元のフォルダか作業フォルダのどちらかにあります。"
                                "メディアを戻して「転送先をリストに合わせる」を使うと、作業フォルダのファイルを"
                                "元のフォルダに戻し、なくなったリストの曲をコピーし直します。")
                     .arg(name, result.workFolder);
    if (result.nameAtNeither)
        text += QStringLiteral("%1 は、元のフォルダにも作業フォルダにも見つかりません。").arg(name);
    if (!result.workFolder.isEmpty())
        text += waitingText(result);
    return text;
}

QString reorderStoppedText(const ReorderResult& result)
{
    return QStringLiteral("並べ直しを中止しました。") + waitingText(result);
}

QString reorderFinishedText(const ReorderResult& result)
{
    // Done alone is not enough: without a work folder there were no files to bring back.
    if (result.workFolder.isEmpty() || result.outcome != ReorderResult::Outcome::Done)
        return {};
    return QStringLiteral("中断していた並べ直しの%1個のファイルを、作業フォルダから元のフォルダに戻しました。")
        .arg(result.movedBack);
}
