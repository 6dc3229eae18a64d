#include "transfer/TransferCommand.h"

#include <algorithm>
#include <vector>

#include <QLineEdit>

#include "options/Options.h"
#include "platform/ui/MessageDlg.h"
#include "tracklist/TrackRows.h"
#include "transfer/CommandContext.h"
#include "transfer/MediumVerdict.h"
#include "transfer/destination/DestinationBar.h"
#include "transfer/medium/PassFailures.h"
#include "transfer/run/ProgressWindow.h"
#include "transfer/run/TransferEngine.h"

TransferCommand::TransferCommand(CommandContext& context, MediumVerdict& verdict)
    : m_context(context), m_verdict(verdict)
{
}

void TransferCommand::T2Click()
{
    TrackRows& rows = m_context.rows;
    if (rows.count() == 0) {
        sayError(QStringLiteral("転送するMP3ファイルがリストに登録されていません。"));
        return;
    }
    const QString destination = m_context.existingDestination();
    if (destination.isEmpty())
        return;
    // Two rows of one name (as the medium matches names) cannot both be there: the user is told
    // before anything is copied that only the first of each will be.
    const bool numbered = m_context.options.isNumberNames;
    const QStringList repeated =
        repeatedNames(rows, m_context.services().orderCheck.keepsEntryOrder(destination), numbered);
    if (!repeated.isEmpty()
        && platform::ui::MessageDlg(sameNameQuestion(repeated), platform::ui::MsgDlgType::Confirmation,
                                    platform::ui::mbOK | platform::ui::mbCancel)
               != platform::ui::ModalResult::Ok)
        return;
    // Files a reorder cut short left in its work folder go back first: copied again beside them,
    // they would be there twice.
    QString note;
    if (!m_context.finishCutShortRun(destination, note))
        return;
    m_verdict.offerCutShortSongs(destination);
    // With numbered names, a song already there under a stale name is not copied a second time:
    // 転送先をリストに合わせる gives it its name.
    const std::vector<int> stale =
        numbered ? rowsUnderStaleNames(rows, destination, m_context.services().orderCheck) : std::vector<int>();
    std::vector<int> toCopy; // empty: every row
    for (int row = 0; row < rows.count() && !stale.empty(); ++row) {
        if (!std::binary_search(stale.begin(), stale.end(), row))
            toCopy.push_back(row);
    }
    std::vector<TransferPass> passes;
    const bool copiesAny = stale.empty() || !toCopy.empty();
    {
        ProgressWindow window(m_context.progress, toCopy.empty() ? rows.count() : static_cast<int>(toCopy.size()),
                              *m_context.bar.Edit1, m_context.reports.runningChanged);
        TransferEngine engine(rows, window, ProgressWindow::offTheGuiThread(m_context.services().copying));
        engine.numberNames(numbered);
        engine.onlyRows(toCopy);
        if (copiesAny)
            passes = engine.run(m_context.options.TransWait);
    }
    // What arrived is in the status bar and the red rows before a box says that the medium was
    // pulled out with a song in hand, naming the song and the cause.
    m_verdict.show(passes, m_context.isTopOfMedium(destination) ? OrderRemedy::EmptyAndTransfer : OrderRemedy::Update,
                   note);
    if (const TransferPass* lost = firstLostMedium(passes))
        sayError(lostMediumText(*lost));
    if (m_context.options.isSaveLastTransDrive)
        m_context.options.TransDrive = m_context.folder();
    if (m_context.options.isAutoTool)
        m_context.reports.toolRequested();
}
