// Putting the destination back in list order without copying again.
#include <QDir>
#include <QFile>

#include "platform/fs/CopyFile.h"
#include "platform/fs/FileInfo.h"
#include "platform/text/Codec.h"
#include "platform/text/SystemError.h"
#include "platform/ui/MessageDlg.h"
#include "tracklist/TrackRows.h"
#include "transfer/Reorder.h"
#include "transfer/TransferController.h"

namespace {

using platform::ui::MsgDlgType;

void reportFailedMove(const ReorderResult& result)
{
    platform::ui::MessageDlg(QStringLiteral("%1 を移動できません。\n").arg(platform::text::decode(result.name))
                                 + platform::text::systemErrorText(result.error),
                             MsgDlgType::Error, platform::ui::mbOK);
}

} // namespace

void TransferController::N15Click()
{
    if (!platform::fs::directoryExists(folder())) {
        platform::ui::MessageDlg(QStringLiteral("転送先が設定されていません。"), MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    // Where the entries really are: a link to the folder must not put the work folder beside
    // the link, on another file system.
    const QString destination = QDir(folder()).canonicalPath();
    if (!orderCheckSeams.keepsEntryOrder(destination)) {
        platform::ui::MessageDlg(QStringLiteral("転送先がFAT形式ではないため、並び順はファイルシステムが決めます。"
                                                "並べ直すことはできません。"),
                                 MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    // The work folder goes beside the folder, in its parent; the top of a medium has none on the
    // medium, and a work folder inside it would leave a free slot among its files.
    const DriveStatus drive = driveStatusOfFolder(destination);
    if (destination == drive.mountPoint) {
        platform::ui::MessageDlg(
            QStringLiteral("転送先がメディアのいちばん上のフォルダのため、並べ直せません。"
                           "「MP3ファイルを確認する」の「MP3を全部削除する」で転送先を空にしてから、"
                           "もう一度転送してください。"),
            MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    if (platform::ui::MessageDlg(QStringLiteral("転送先のファイルを、リストの順に並べ直します。\n"
                                                "ファイルはコピーし直さず、フォルダの中の並び順だけを変えます。"
                                                "リストにないファイルは、リストのファイルのあとに元の順で並びます。\n"
                                                "よろしいですか？"),
                                 MsgDlgType::Confirmation, platform::ui::mbOK | platform::ui::mbCancel)
        != platform::ui::ModalResult::Ok)
        return;

    QList<QByteArray> listNames;
    std::vector<TransferPass> passes;
    for (int row = 0; row < m_rows.count(); ++row) {
        const QString caption = m_rows.row(row).caption;
        listNames << QFile::encodeName(caption);
        passes.push_back({row, destination, caption, m_rows.subItem(row, 1), true});
    }
    ReorderResult result = finishInterruptedReorder(destination, reorderSeams);
    if (result.error == 0)
        result = reorderFolder(destination, listNames, reorderSeams);
    platform::fs::syncFileSystem(destination);
    if (result.error != 0) {
        reportFailedMove(result);
        return;
    }
    const OrderReport report = checkOrder(passes, orderCheckSeams);
    if (showStatus)
        showStatus(orderSentence(report));
    m_rows.markNotArrived(report.notArrived);
}
