/*
 * Brings the destination folder in line with the track list in one command: plan, ask, then
 * delete, copy and reorder. N16Click first settles what an earlier run left unfinished, then lists
 * the folder and builds one plan that the space checks, the question, the deletion and the copy
 * all share. The three working steps run under a single progress window, and a stop or a lost
 * medium keeps the reorder from starting. The verdict on the medium is shown last, followed by an
 * error box if something failed.
 */
#include "transfer/UpdateCommand.h"

#include <QFile>
#include <QLineEdit>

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
#include "transfer/CommandContext.h"
#include "transfer/MediumVerdict.h"
#include "transfer/ReorderCommand.h"
#include "transfer/TransferCommand.h"
#include "transfer/destination/DestinationBar.h"
#include "transfer/medium/PassFailures.h"
#include "transfer/reorder/MediumUpdate.h"
#include "transfer/reorder/ReorderMessages.h"
#include "transfer/run/ProgressWindow.h"
#include "transfer/run/TransferEngine.h"

namespace {

using platform::ui::ModalResult;
using platform::ui::MsgDlgType;

// Deletes the files one by one; the first failure is said once, with its reason.
void deleteUnlisted(const QString& folder, const QList<QByteArray>& names)
{
    // The prefix is encoded so that it joins the raw bytes of each name; names are decoded for the
    // message alone.
    const QByteArray prefix = QFile::encodeName(platform::fs::includeTrailingPathDelimiter(folder));
    QByteArray failedName;
    int failure = 0;
    for (const QByteArray& name : names) {
        int error = 0;
        platform::ui::runExcludingUserInput([&] { error = platform::fs::deleteFile(prefix + name); });
        // If the second of three files fails with error 13 and the third with 30, all three are
        // tried and the message gives the second with 13.
        if (error != 0 && failure == 0) {
            failure = error;
            failedName = name;
        }
    }
    if (failure != 0)
        sayError(platform::text::decode(failedName) + QStringLiteral(" を削除できません。\n")
                 + platform::text::systemErrorText(failure));
}

// The folder's files already stand as a reorder would put them, under the names it would give them.
bool standsInPlanOrder(const platform::fs::DirectoryListing& entries, const FindListSongs& findSongs)
{
    // Each file is paired with its own name, in listing order. The real plan equals this only with
    // the same files, in the same order, and no renames: a folder listing b.mp3 before a.mp3 does
    // not match a plan that starts with a.mp3.
    QList<PlannedMove> files;
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        if (!entries.isFolder.value(i))
            files.push_back({entries.names[i], entries.names[i]});
    }
    return reorderPlan(entries, findSongs) == files;
}

} // namespace

UpdateCommand::UpdateCommand(CommandContext& context, MediumVerdict& verdict, TransferCommand& transfer,
                             ReorderCommand& reorder)
    : m_context(context), m_verdict(verdict), m_transfer(transfer), m_reorder(reorder)
{
}

void UpdateCommand::N16Click()
{
    if (m_context.rows.count() == 0) {
        sayError(QStringLiteral("転送するMP3ファイルがリストに登録されていません。"));
        return;
    }
    const QString destination = m_context.existingDestination();
    if (destination.isEmpty())
        return;
    // Where the file system decides the order, or where no work folder can stand beside the
    // folder, the update is the transfer: the missing files are copied, nothing is overwritten, and
    // the status bar says what the order there is.
    if (!m_context.services().orderCheck.keepsEntryOrder(destination) || m_context.isTopOfMedium(destination)) {
        m_transfer.T2Click();
        return;
    }
    QString note;
    if (!m_context.finishCutShortRun(destination, note))
        return;
    // This must come before the folder is listed, so that the plan sees what is there after the
    // user's answer.
    m_verdict.offerCutShortSongs(destination);
    const platform::fs::DirectoryListing entries = platform::fs::listEntries(destination, QString());
    if (entries.error != 0) {
        sayError(QStringLiteral("%1 を読めません。\n").arg(destination)
                 + platform::text::systemErrorText(entries.error));
        return;
    }
    const UpdatePlan plan = planUpdate(m_context.rows, destination, entries, m_context.services().orderCheck.size,
                                       m_context.options.isNumberNames);
    const std::optional<std::int64_t> freeBytes = platform::fs::knownFreeBytes(destination);
    // The text dereferences freeBytes, so this may be called only where it holds a value. When the
    // free space is unknown, both checks are skipped and the update goes ahead.
    const auto sayNoRoom = [&] {
        sayError(
            QStringLiteral("転送先の空き容量が足りません。コピーする%1曲に %2 byte 必要ですが、空きは %3 byte です。"
                           "何も変更していません。")
                .arg(static_cast<int>(plan.toCopy.size()))
                .arg(platform::text::InsertCommas(QString::number(plan.copyBytes)),
                     platform::text::InsertCommas(QString::number(*freeBytes))));
    };
    // Deletion is taken for granted here, the case that leaves the most room: if even that does
    // not fit, there is nothing to ask. The check after the question repeats this with the user's
    // actual choice, since answering No keeps the unlisted files and their space.
    if (freeBytes && !updateFits(plan, true, *freeBytes)) {
        sayNoRoom();
        return;
    }
    // Having the right files is not enough, as they may stand in the wrong order; that is compared
    // only when nothing needs copying or deleting.
    if (plan.changesNothing() && standsInPlanOrder(entries, m_reorder.listSongsHere(destination))) {
        m_verdict.show({}, OrderRemedy::EmptyAndTransfer, note + QStringLiteral("転送先はすでにリストと同じです。"));
        return;
    }
    const bool asksToDelete = !plan.unlisted.isEmpty();
    const ModalResult answer =
        platform::ui::MessageDlg(updateQuestion(plan), MsgDlgType::Confirmation,
                                 asksToDelete ? platform::ui::mbYes | platform::ui::mbNo | platform::ui::mbCancel
                                              : platform::ui::mbOK | platform::ui::mbCancel);
    if (answer == ModalResult::Cancel || answer == ModalResult::None)
        return;
    // No and OK both go on without deleting; Yes is offered only when there are unlisted files.
    const bool deleting = answer == ModalResult::Yes;
    if (freeBytes && !updateFits(plan, deleting, *freeBytes)) {
        sayNoRoom();
        return;
    }
    std::vector<TransferPass> passes;
    const TransferPass* lost = nullptr;
    ReorderResult result;
    {
        ProgressWindow window(m_context.progress, static_cast<int>(plan.toCopy.size()), *m_context.bar.Edit1,
                              m_context.reports.runningChanged);
        // Deletion goes before the copies because the space check may have counted on the room it
        // frees.
        if (deleting)
            deleteUnlisted(destination, plan.unlisted);
        if (!plan.toCopy.empty()) {
            TransferEngine engine(m_context.rows, window,
                                  ProgressWindow::offTheGuiThread(m_context.services().copying));
            engine.onlyRows(plan.toCopy);
            engine.numberNames(m_context.options.isNumberNames);
            passes = engine.run(m_context.options.TransWait);
        }
        // A medium lost during the copies is not reordered: the copy and its cause are said.
        lost = firstLostMedium(passes);
        if (window.stopRequested())
            result.outcome = ReorderResult::Outcome::Stopped;
        else if (!lost)
            result = m_reorder.reorderUnder(window, destination);
    }
    // What the medium holds is in sight before a box says what went wrong.
    if (!lost && result.outcome == ReorderResult::Outcome::Stopped && !result.workFolder.isEmpty())
        note += reorderStoppedText(result);
    m_verdict.show(passes, OrderRemedy::EmptyAndTransfer, note);
    if (lost)
        sayError(lostMediumText(*lost));
    else if (!result.ok() && result.outcome != ReorderResult::Outcome::Stopped)
        sayError(reorderFailureText(result));
}
