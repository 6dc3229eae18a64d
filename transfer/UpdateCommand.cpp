// Bringing the destination in step with a changed list: copy what is missing, delete on the user's
// word what the list no longer has, and put the folder in list order by moving entries.
#include <QFile>

#include "options/Options.h"
#include "platform/fs/DirectorySearch.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
#include "platform/text/SizeText.h"
#include "platform/text/SystemError.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/WaitLoop.h"
#include "tracklist/TrackRows.h"
#include "transfer/DestinationBar.h"
#include "transfer/MediumUpdate.h"
#include "transfer/PassFailures.h"
#include "transfer/ProgressWindow.h"
#include "transfer/Reorder.h"
#include "transfer/ReorderMessages.h"
#include "transfer/TransferController.h"

namespace {

using platform::ui::ModalResult;
using platform::ui::MsgDlgType;

// Deletes the files one by one; the first failure is said once, with its reason.
void deleteUnlisted(const QString& folder, const QList<QByteArray>& names)
{
    const QByteArray prefix = QFile::encodeName(platform::fs::includeTrailingPathDelimiter(folder));
    QByteArray failedName;
    int failure = 0;
    for (const QByteArray& name : names) {
        int error = 0;
        platform::ui::runExcludingUserInput([&] { error = platform::fs::deleteFile(prefix + name); });
        if (error != 0 && failure == 0) {
            failure = error;
            failedName = name;
        }
    }
    if (failure != 0)
        platform::ui::MessageDlg(platform::text::decode(failedName) + QStringLiteral(" を削除できません。\n")
                                     + platform::text::systemErrorText(failure),
                                 MsgDlgType::Error, platform::ui::mbOK);
}

// The folder's files already stand as a reorder would put them.
bool standsInPlanOrder(const platform::fs::DirectoryListing& entries, const TrackRows& rows)
{
    QList<QByteArray> listNames;
    for (int row = 0; row < rows.count(); ++row)
        listNames << QFile::encodeName(rows.row(row).caption);
    QList<QByteArray> files;
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        if (!entries.isFolder.value(i))
            files << entries.names[i];
    }
    return reorderPlan(entries, listNames) == files;
}

} // namespace

void TransferController::N16Click()
{
    if (m_rows.count() == 0) {
        platform::ui::MessageDlg(QStringLiteral("転送するMP3ファイルがリストに登録されていません。"), MsgDlgType::Error,
                                 platform::ui::mbOK);
        return;
    }
    const QString destination = existingDestination();
    if (destination.isEmpty())
        return;
    // Where the file system decides the order, or where no work folder can stand beside the
    // folder, the update is the transfer: the missing files are copied, nothing is overwritten, and
    // the status bar says what the order there is.
    if (!m_services->orderCheck.keepsEntryOrder(destination) || isTopOfMedium(destination)) {
        T2Click();
        return;
    }
    QString note;
    if (!finishCutShortRun(destination, note))
        return;
    offerCutShortSongs(destination);
    const platform::fs::DirectoryListing entries = platform::fs::listEntries(destination, QString());
    if (entries.error != 0) {
        platform::ui::MessageDlg(QStringLiteral("%1 を読めません。\n").arg(destination)
                                     + platform::text::systemErrorText(entries.error),
                                 MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    const UpdatePlan plan = planUpdate(m_rows, destination, entries, platform::fs::fileSizeOrNone);
    const std::optional<std::int64_t> freeBytes = platform::fs::knownFreeBytes(destination);
    const auto sayNoRoom = [&] {
        platform::ui::MessageDlg(
            QStringLiteral("転送先の空き容量が足りません。コピーする%1曲に %2 byte 必要ですが、空きは %3 byte です。"
                           "何も変更していません。")
                .arg(static_cast<int>(plan.toCopy.size()))
                .arg(platform::text::InsertCommas(QString::number(plan.copyBytes)),
                     platform::text::InsertCommas(QString::number(*freeBytes))),
            MsgDlgType::Error, platform::ui::mbOK);
    };
    if (freeBytes && !updateFits(plan, true, *freeBytes)) {
        sayNoRoom();
        return;
    }
    if (plan.changesNothing() && standsInPlanOrder(entries, m_rows)) {
        showVerdict({}, OrderRemedy::EmptyAndTransfer, note + QStringLiteral("転送先はすでにリストと同じです。"));
        return;
    }
    const bool asksToDelete = !plan.unlisted.isEmpty();
    const ModalResult answer =
        platform::ui::MessageDlg(updateQuestion(plan), MsgDlgType::Confirmation,
                                 asksToDelete ? platform::ui::mbYes | platform::ui::mbNo | platform::ui::mbCancel
                                              : platform::ui::mbOK | platform::ui::mbCancel);
    if (answer == ModalResult::Cancel || answer == ModalResult::None)
        return;
    const bool deleting = answer == ModalResult::Yes;
    if (freeBytes && !updateFits(plan, deleting, *freeBytes)) {
        sayNoRoom();
        return;
    }
    std::vector<TransferPass> passes;
    const TransferPass* lost = nullptr;
    ReorderResult result;
    {
        ProgressWindow window(m_progress, static_cast<int>(plan.toCopy.size()), *m_bar.Edit1,
                              [this](bool running) { setRunning(running); });
        if (deleting)
            deleteUnlisted(destination, plan.unlisted);
        if (!plan.toCopy.empty()) {
            TransferEngine engine(m_rows, window, ProgressWindow::offTheGuiThread(m_services->copying));
            engine.onlyRows(plan.toCopy);
            passes = engine.run(m_options.TransWait);
        }
        // A medium lost during the copies is not reordered: the copy and its cause are said.
        lost = firstLostMedium(passes);
        if (window.stopRequested())
            result.outcome = ReorderResult::Outcome::Stopped;
        else if (!lost)
            result = reorderUnder(window, destination);
    }
    if (lost)
        platform::ui::MessageDlg(lostMediumText(*lost), MsgDlgType::Error, platform::ui::mbOK);
    else if (result.outcome == ReorderResult::Outcome::Stopped && !result.workFolder.isEmpty())
        note += reorderStoppedText(result);
    else if (!result.ok() && result.outcome != ReorderResult::Outcome::Stopped)
        platform::ui::MessageDlg(reorderFailureText(result), MsgDlgType::Error, platform::ui::mbOK);
    showVerdict(passes, OrderRemedy::EmptyAndTransfer, note);
}
