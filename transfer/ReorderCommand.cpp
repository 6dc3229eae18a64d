// Putting the destination back in list order without copying again.
#include <QDir>
#include <QFile>

#include "platform/fs/CopyFile.h"
#include "platform/fs/FileInfo.h"
#include "platform/text/Codec.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/WaitLoop.h"
#include "tracklist/TrackRows.h"
#include "transfer/DestinationBar.h"
#include "transfer/ProgressWindow.h"
#include "transfer/Reorder.h"
#include "transfer/ReorderMessages.h"
#include "transfer/TransferController.h"

namespace {

using platform::ui::MsgDlgType;

void sayError(const QString& text)
{
    platform::ui::MessageDlg(text, MsgDlgType::Error, platform::ui::mbOK);
}

} // namespace

QString TransferController::existingDestination()
{
    if (!platform::fs::directoryExists(folder())) {
        sayError(QStringLiteral("転送先が設定されていません。"));
        return {};
    }
    // Where the entries really are: a link to the folder must not put the work folder beside
    // the link, on another file system.
    return QDir(folder()).canonicalPath();
}

bool TransferController::isTopOfMedium(const QString& destination)
{
    return destination == m_services->driveStatusOf(destination).mountPoint;
}

bool TransferController::finishCutShortRun(const QString& destination, QString& note)
{
    ReorderResult finished;
    platform::ui::runExcludingUserInput([&] { finished = finishInterruptedReorder(destination, m_services->reorder); });
    if (!finished.ok()) {
        sayError(reorderFailureText(finished));
        return false;
    }
    note = reorderFinishedText(finished);
    return true;
}

ReorderResult TransferController::reorderUnder(ProgressWindow& window, const QString& destination)
{
    QList<QByteArray> listNames;
    for (int row = 0; row < m_rows.count(); ++row)
        listNames << QFile::encodeName(m_rows.row(row).caption);
    ReorderSeams offThread = m_services->reorder;
    offThread.move = [move = m_services->reorder.move](const QByteArray& from, const QByteArray& to,
                                                       ReorderSeams::Target target) {
        int error = 0;
        platform::ui::runExcludingUserInput([&] { error = move(from, to, target); });
        return error;
    };
    bool counted = false;
    // Between two moves: the bar, the entry's name (each half counted n of N), and the stop button.
    const auto progress = [&](int step, int steps, const QByteArray& name) {
        if (!counted) {
            window.restart(steps);
            counted = true;
        }
        window.passDone(step - 1);
        window.processMessages();
        if (window.stopRequested())
            return false;
        const int half = steps / 2;
        window.showPass(step > half ? step - half : step, half, platform::text::decode(name));
        return true;
    };
    const ReorderResult result = reorderFolder(destination, listNames, offThread, progress);
    platform::ui::runExcludingUserInput([&] { platform::fs::syncFileSystem(destination); });
    return result;
}

void TransferController::N15Click()
{
    const QString destination = existingDestination();
    if (destination.isEmpty())
        return;
    if (!m_services->orderCheck.keepsEntryOrder(destination)) {
        sayError(QStringLiteral("転送先がFAT形式ではないため、並び順はファイルシステムが決めます。"
                                "並べ直すことはできません。"));
        return;
    }
    // The work folder goes beside the folder, in its parent; the top of a medium has none on the
    // medium, and a work folder inside it would leave a free slot among its files.
    if (isTopOfMedium(destination)) {
        sayError(QStringLiteral("転送先がメディアのいちばん上のフォルダのため、並べ直せません。"
                                "「MP3ファイルを確認する」の「MP3を全部削除する」で転送先を空にしてから、"
                                "もう一度転送してください。"));
        return;
    }
    if (platform::ui::MessageDlg(QStringLiteral("転送先のファイルを、リストの順に並べ直します。\n"
                                                "ファイルはコピーし直さず、フォルダの中の並び順だけを変えます。"
                                                "リストにないファイルは、リストのファイルのあとに元の順で並びます。"
                                                "フォルダは元の場所のままです。\n"
                                                "よろしいですか？"),
                                 MsgDlgType::Confirmation, platform::ui::mbOK | platform::ui::mbCancel)
        != platform::ui::ModalResult::Ok)
        return;
    QString note;
    if (!finishCutShortRun(destination, note))
        return;
    ReorderResult result;
    {
        ProgressWindow window(m_progress, m_rows.count(), *m_bar.Edit1, [this](bool running) { setRunning(running); });
        result = reorderUnder(window, destination);
    }
    if (result.outcome == ReorderResult::Outcome::Stopped) {
        emit statusMessage(note + reorderStoppedText(result));
        return;
    }
    if (!result.ok()) {
        sayError(reorderFailureText(result));
        return;
    }
    showVerdict({}, OrderRemedy::EmptyAndTransfer, note);
}
