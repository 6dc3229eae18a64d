/*
 * Puts the destination folder back in list order by renaming its entries. N15Click turns away
 * folders where that cannot work, asks the user, has what an earlier run left in the work folder
 * dealt with, and lets reorderUnder do the moves under a progress window. A stopped or failed run
 * ends in its own message; only a completed one reaches the verdict. listSongsHere serves both the
 * count of renames in the question and the run itself.
 */
#include "transfer/ReorderCommand.h"

#include <QFile>
#include <QLineEdit>

#include "options/Options.h"
#include "platform/fs/CopyFile.h"
#include "platform/text/Codec.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/WaitLoop.h"
#include "tracklist/TrackRows.h"
#include "transfer/CommandContext.h"
#include "transfer/MediumVerdict.h"
#include "transfer/destination/DestinationBar.h"
#include "transfer/reorder/ListSongs.h"
#include "transfer/reorder/ReorderMessages.h"
#include "transfer/run/ProgressWindow.h"

ReorderCommand::ReorderCommand(CommandContext& context, MediumVerdict& verdict) : m_context(context), m_verdict(verdict)
{
}

ReorderResult ReorderCommand::reorderUnder(ProgressWindow& window, const QString& destination)
{
    ReorderSeams offThread = m_context.services().reorder;
    // Only move is wrapped in this copy of the seams; list, makeFolder and removeFolder stay as
    // they are. The lambda keeps its own copy of the service's move, and error is filled in before
    // it is returned.
    offThread.move = [move = m_context.services().reorder.move](const QByteArray& from, const QByteArray& to,
                                                                ReorderSeams::Target target) {
        int error = 0;
        platform::ui::runExcludingUserInput([&] { error = move(from, to, target); });
        return error;
    };
    // The number of steps is known only at the first report, so the window's count is reset then,
    // and just once.
    bool counted = false;
    // Between two moves: the bar, the entry's name (each half counted n of N), and the stop button.
    const auto progress = [&](int step, int steps, const QByteArray& name) {
        if (!counted) {
            window.restart(steps);
            counted = true;
        }
        // The step reported is the move about to start, so step - 1 are done. Messages are
        // processed before the stop is asked about, so that a click already waiting counts before
        // the next move.
        window.passDone(step - 1);
        window.processMessages();
        if (window.stopRequested())
            return false;
        // Each entry moves out and back, so steps is twice the entries: with 10 steps half is 5,
        // and step 3 and step 8 both show as 3 of 5.
        const int half = steps / 2;
        window.showPass(step > half ? step - half : step, half, platform::text::decode(name));
        return true;
    };
    const ReorderResult result = reorderFolder(destination, listSongsHere(destination), offThread, progress);
    // Flushed after a stop or a failure too, as entries may have been moved by then.
    platform::ui::runExcludingUserInput([&] { platform::fs::syncFileSystem(destination); });
    return result;
}

FindListSongs ReorderCommand::listSongsHere(const QString& destination) const
{
    return listSongsIn(m_context.rows, m_context.options.isNumberNames, destination,
                       m_context.services().orderCheck.size);
}

int ReorderCommand::renamesAt(const QString& destination) const
{
    // A folder that cannot be listed counts as no renames, so the question leaves that sentence
    // out.
    const platform::fs::DirectoryListing entries = m_context.services().reorder.list(destination);
    return entries.error == 0 ? renamesIn(reorderPlan(entries, listSongsHere(destination))) : 0;
}

void ReorderCommand::N15Click()
{
    const QString destination = m_context.existingDestination();
    if (destination.isEmpty())
        return;
    if (!m_context.services().orderCheck.keepsEntryOrder(destination)) {
        sayError(QStringLiteral("転送先がFAT形式ではないため、並び順はファイルシステムが決めます。"
                                "並べ直すことはできません。"));
        return;
    }
    // The work folder goes beside the folder, in its parent; the top of a medium has none on the
    // medium, and a work folder inside it would leave a free slot among its files.
    if (m_context.isTopOfMedium(destination)) {
        sayError(QStringLiteral("転送先がメディアのいちばん上のフォルダのため、並べ直せません。"
                                "「MP3ファイルを確認する」の「MP3を全部削除する」で転送先を空にしてから、"
                                "もう一度転送してください。"));
        return;
    }
    QString question = QStringLiteral("転送先のファイルを、リストの順に並べ直します。\n"
                                      "ファイルはコピーし直さず、フォルダの中の並び順だけを変えます。"
                                      "リストにないファイルは、リストのファイルのあとに元の順で並びます。"
                                      "フォルダは元の場所のままです。\n");
    // Songs under stale names come back under their names on the medium: the question says how many.
    if (const int renames = renamesAt(destination); renames > 0)
        question += QStringLiteral("%1曲のファイル名を、オプションの設定に合わせて付け直します（%2）。\n")
                        .arg(renames)
                        .arg(m_context.options.isNumberNames ? QStringLiteral("リストでの番号を付けた名前")
                                                             : QStringLiteral("番号のない名前"));
    if (platform::ui::MessageDlg(question + QStringLiteral("よろしいですか？"), platform::ui::MsgDlgType::Confirmation,
                                 platform::ui::mbOK | platform::ui::mbCancel)
        != platform::ui::ModalResult::Ok)
        return;
    // Comes after the user's OK, because finishing a cut-short run may itself move entries.
    QString note;
    if (!m_context.finishCutShortRun(destination, note))
        return;
    // The result outlives the inner block, which closes the progress window before any message or
    // verdict appears.
    ReorderResult result;
    {
        ProgressWindow window(m_context.progress, m_context.rows.count(), *m_context.bar.Edit1,
                              m_context.reports.runningChanged);
        result = reorderUnder(window, destination);
    }
    if (result.outcome == ReorderResult::Outcome::Stopped) {
        m_context.reports.statusMessage(note + reorderStoppedText(result));
        return;
    }
    if (!result.ok()) {
        sayError(reorderFailureText(result));
        return;
    }
    m_verdict.show({}, OrderRemedy::EmptyAndTransfer, note);
}
