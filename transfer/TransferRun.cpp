// The transfer command: its two checks, then the run under the progress dialog.
#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <memory>

#include "options/Options.h"
#include "platform/fs/CopyFile.h"
#include "platform/text/SystemError.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/WaitLoop.h"
#include "tracklist/TrackRows.h"
#include "transfer/CutShort.h"
#include "transfer/DestinationBar.h"
#include "transfer/MediumPlaylist.h"
#include "transfer/OrderCheck.h"
#include "transfer/PassFailures.h"
#include "transfer/ProgressWindow.h"
#include "transfer/TransferController.h"
#include "transfer/TransferEngine.h"

TransferSeams liveTransferSeams()
{
    TransferSeams seams;
    // One copy and one flush are under way at a time, each on a thread of its own: each keeps the
    // reason of its last failure where the run reads it once that copy or flush has returned.
    auto copyError = std::make_shared<std::atomic<int>>(0);
    auto flushError = std::make_shared<std::atomic<int>>(0);
    seams.copy = [copyError, flushError](const QString& source, const QString& target) -> FlushCopy {
        int error = 0;
        std::shared_ptr<platform::fs::PendingCopy> pending = platform::fs::copyUnflushed(source, target, &error);
        *copyError = error;
        if (!pending)
            return {};
        return [pending, flushError] {
            const bool flushed = pending->flush();
            *flushError = pending->error();
            return flushed;
        };
    };
    seams.copyError = [copyError] { return copyError->load(); };
    seams.flushError = [flushError] { return flushError->load(); };
    // The flush runs on a thread of its own while the next file is copied; waiting for it keeps
    // the windows painting and holds user input back, as the copy does.
    seams.startFlush = [](FlushCopy flush) -> FlushCopy {
        auto result = std::make_shared<std::future<bool>>(std::async(std::launch::async, std::move(flush)));
        return [result] {
            bool flushed = false;
            platform::ui::runExcludingUserInput([&] { flushed = result->get(); });
            return flushed;
        };
    };
    seams.wait = platform::ui::sleepExcludingUserInput;
    seams.sync = platform::fs::syncFileSystem;
    return seams;
}

TransferServices liveTransferServices()
{
    TransferServices services;
    services.copying = liveTransferSeams();
    services.orderCheck = liveOrderCheckSeams();
    services.reorder = liveReorderSeams();
    services.driveStatusOf = [](const QString& folder) {
        return driveStatusOf(folder, platform::fs::currentMounts(), QStringLiteral("/sys"));
    };
    return services;
}

std::vector<TransferPass> TransferController::allRows(const std::vector<TransferPass>& passes) const
{
    std::vector<TransferPass> all;
    size_t next = 0;
    for (int row = 0; row < m_rows.count(); ++row) {
        while (next < passes.size() && passes[next].row < row)
            ++next;
        if (next < passes.size() && passes[next].row == row)
            all.push_back(passes[next]);
        else
            all.push_back({row, folder(), m_rows.row(row).caption, m_rows.path(row), false});
    }
    return all;
}

void TransferController::refreshVerdict(bool anyway)
{
    if (m_verdictFolder.isEmpty() || m_running)
        return;
    // One look at the folder tells whether anything changed: only then is every song looked at
    // again (on some drivers each look at a file reads the whole folder).
    const FolderNames now = m_services->orderCheck.list(folder());
    if (!anyway && folder() == m_verdictFolder && now.error == 0 && now.names == m_verdictNames)
        return;
    const OrderReport report = checkOrder(allRows({}), m_services->orderCheck);
    m_verdictFolder = folder();
    m_verdictNames = now.names;
    emit verdictChanged(verdictInBrief(report), orderSentence(report, OrderRemedy::Update));
    // The red rows follow the medium as it is now; a folder that cannot be read reddens none.
    RedRows redRows = redRowsOf(report);
    m_rows.markNotArrived(redRows.rows, redRows.reasons);
}

void TransferController::showVerdict(const std::vector<TransferPass>& passes, OrderRemedy remedy, const QString& note)
{
    const OrderReport report = checkOrder(allRows(passes), m_services->orderCheck);
    RedRows redRows = redRowsOf(report);
    addCopyReasons(redRows, passes);
    for (size_t i = 0; i < redRows.rows.size(); ++i) {
        if (std::find(m_cutShortKept.begin(), m_cutShortKept.end(), redRows.rows[i]) != m_cutShortKept.end())
            redRows.reasons[i] = QStringLiteral("転送先のファイルは途中で切れています（コピーし直していません）。");
    }
    m_cutShortKept.clear();
    QString sentence = note + orderSentence(report, remedy);
    if (!report.unreadableError)
        sentence += noRoomSentence(noRoomCount(passes, report));
    // The playlist comes after the songs, so it never takes an entry among them.
    if (m_options.isWritePlaylist) {
        const QString name = mediumPlaylistName(folder());
        if (writeMediumPlaylist(folder(), songsInFolder(report, folder())))
            sentence += QStringLiteral("プレイリスト %1 を書きました。").arg(name);
        else
            sentence += QStringLiteral("プレイリスト %1 を書けませんでした。").arg(name);
    }
    emit statusMessage(sentence);
    m_verdictFolder = folder();
    m_verdictNames = m_services->orderCheck.list(folder()).names;
    emit verdictChanged(verdictInBrief(report), sentence);
    m_rows.markNotArrived(redRows.rows, redRows.reasons);
}

void TransferController::offerCutShortSongs(const QString& destination)
{
    m_cutShortKept.clear();
    const CutShortSongs cut =
        findCutShortSongs(m_rows, destination, m_services->orderCheck.keepsEntryOrder(destination));
    if (cut.rows.empty())
        return;
    if (platform::ui::MessageDlg(cutShortQuestion(cut), platform::ui::MsgDlgType::Confirmation,
                                 platform::ui::mbYes | platform::ui::mbNo)
        != platform::ui::ModalResult::Yes) {
        m_cutShortKept = cut.rows;
        return;
    }
    int error = 0;
    platform::ui::runExcludingUserInput([&] { error = removeCutShortSongs(destination, cut); });
    if (error)
        platform::ui::MessageDlg(QStringLiteral("途中までの曲を削除できません。\n")
                                     + platform::text::systemErrorText(error),
                                 platform::ui::MsgDlgType::Error, platform::ui::mbOK);
}

void TransferController::T2Click()
{
    if (m_rows.count() == 0) {
        platform::ui::MessageDlg(QStringLiteral("転送するMP3ファイルがリストに登録されていません。"),
                                 platform::ui::MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    const QString destination = existingDestination();
    if (destination.isEmpty())
        return;
    // Two rows of one name (as the medium matches names) cannot both be there: the user is told
    // before anything is copied that only the first of each will be.
    const QStringList repeated = repeatedNames(m_rows, m_services->orderCheck.keepsEntryOrder(destination));
    if (!repeated.isEmpty()
        && platform::ui::MessageDlg(sameNameQuestion(repeated), platform::ui::MsgDlgType::Confirmation,
                                    platform::ui::mbOK | platform::ui::mbCancel)
               != platform::ui::ModalResult::Ok)
        return;
    // Files a reorder cut short left in its work folder go back first: copied again beside them,
    // they would be there twice.
    QString note;
    if (!finishCutShortRun(destination, note))
        return;
    offerCutShortSongs(destination);
    std::vector<TransferPass> passes;
    {
        ProgressWindow window(m_progress, m_rows.count(), *m_bar.Edit1, [this](bool running) { setRunning(running); });
        passes = TransferEngine(m_rows, window, ProgressWindow::offTheGuiThread(m_services->copying))
                     .run(m_options.TransWait);
    }
    // A medium pulled out with a song in hand is said at once, naming the song and the cause; the
    // status then says what arrived.
    if (const TransferPass* lost = firstLostMedium(passes))
        platform::ui::MessageDlg(lostMediumText(*lost), platform::ui::MsgDlgType::Error, platform::ui::mbOK);
    showVerdict(passes, isTopOfMedium(destination) ? OrderRemedy::EmptyAndTransfer : OrderRemedy::Update, note);
    if (m_options.isSaveLastTransDrive)
        m_options.TransDrive = folder();
    if (m_options.isAutoTool)
        emit toolRequested();
}
