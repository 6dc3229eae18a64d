/*
 * Ties the destination field, the song list and the commands on the medium together. A changed
 * folder text leads to a new drive status, the signals about it and, if the verdict was for
 * another folder, a new verdict. Changes to the list's rows also lead to a new verdict, but
 * through the event loop, so that a burst costs one judgement. Both paths hold back while
 * m_running is set, which the progress window's callback switches.
 */
#include "transfer/TransferController.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/DialogHost.h"
#include "platform/ui/ErrorGuard.h"
#include "tracklist/TrackRows.h"
#include "transfer/destination/DestinationBar.h"
#include "transfer/run/Unit2.h"

// The commands keep references to m_context and m_verdict, so those two must stay declared before
// them in the class: members are built in the order of declaration, not of this list.
TransferController::TransferController(DestinationBar& bar, TrackRows& rows, Options& options, TForm2& progress,
                                       TForm3& check, std::shared_ptr<const TransferServices> services, QObject* parent)
    : QObject(parent),
      m_context(bar, rows, options, progress, std::move(services),
                {[this](bool running) { setRunning(running); },
                 [this](const QString& sentence) { emit statusMessage(sentence); }, [this] { emit toolRequested(); }}),
      m_verdict(m_context, [this](const QString& brief, const QString& sentence,
                                  bool settles) { emit verdictChanged(brief, sentence, settles); }),
      m_transfer(m_context, m_verdict), m_reorder(m_context, m_verdict),
      m_update(m_context, m_verdict, m_transfer, m_reorder), m_check(m_context, m_verdict, check),
      // The services are read at the moment of use.
      m_autorun(bar, [this](const QString& folder) { return m_context.services().driveStatusOf(folder); })
{
    platform::ui::connectGuarded(m_context.bar.Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    platform::ui::connectGuarded(m_context.bar.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // A verdict in sight speaks of the list as it is: moved, added, deleted or sorted rows change it.
    const auto listChanged = [this] { followList(); };
    connect(&rows, &QAbstractItemModel::rowsInserted, this, listChanged);
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, listChanged);
    connect(&rows, &QAbstractItemModel::rowsMoved, this, listChanged);
    connect(&rows, &QAbstractItemModel::modelReset, this, listChanged);
    connect(&rows, &QAbstractItemModel::layoutChanged, this, listChanged);
    // A caption edited in place names another file; the red marks the verdict sets are no change.
    connect(&rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // An empty role list means in Qt that anything may have changed, so it counts as
                // an edit.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole))
                    followList();
            });
}

void TransferController::followList()
{
    if (m_listJudgementPending)
        return;
    // A sort that raises several signals in a row queues one call: the first sets the flag and the
    // rest return above.
    m_listJudgementPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before judging, so a change made during the judgement queues another.
            // Whether a run is under way is asked now, not when the change came in; during a run
            // the request is dropped, not kept for later.
            m_listJudgementPending = false;
            if (!m_running)
                platform::ui::guarded([this] { m_verdict.refresh(MediumVerdict::Why::ListChanged); });
        },
        Qt::QueuedConnection);
}

void TransferController::setRunning(bool running)
{
    // Set before the signal, so that a slot asking isRunning() gets the new state.
    m_running = running;
    emit runningChanged(running);
}

void TransferController::requestStop()
{
    if (m_running)
        m_context.progress.AbortRequested = true;
}

const DriveStatus& TransferController::refreshDriveStatus()
{
    // The returned reference is to m_status, which the next call overwrites.
    m_status = m_context.services().driveStatusOf(folder());
    m_context.bar.showDriveStatus(m_status);
    return m_status;
}

void TransferController::Edit1Change()
{
    // Worked out before either signal, so driveStatus() already fits the new folder when they
    // arrive.
    refreshDriveStatus();
    emit destinationChanged(folder());
    emit driveStatusChanged(m_status);
    // Another folder: the verdict in sight is judged of it.
    if (m_verdict.judgesAnotherFolder(folder()))
        refreshVerdict();
}

void TransferController::refreshVerdict(bool anyway)
{
    if (!m_running)
        m_verdict.refresh(anyway ? MediumVerdict::Why::Anyway : MediumVerdict::Why::FolderMayHaveChanged);
}

void TransferController::Button1Click()
{
    platform::ui::FolderRequest request;
    request.title = QStringLiteral("転送先のフォルダを選択してください");
    request.initialFolder = folder();
    // Setting the text raises textChanged, which runs Edit1Change; a cancelled dialog changes
    // nothing.
    if (const auto chosen = platform::ui::dialogHost().browseFolder(request))
        m_context.bar.Edit1->setText(*chosen);
}
