#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "transfer/CommandContext.h"
#include "transfer/DestinationCheckCommand.h"
#include "transfer/MediumVerdict.h"
#include "transfer/ReorderCommand.h"
#include "transfer/TransferCommand.h"
#include "transfer/TransferServices.h"
#include "transfer/UpdateCommand.h"
#include "transfer/destination/AutorunCommand.h"
#include "transfer/destination/DriveStatus.h"

class DestinationBar;
class TForm2;
class TForm3;
class TrackRows;
struct Options;

// The destination and what is done to it: the folder field with its browser and drive status, and
// the commands that work on the medium (each an object of its own: the transfer, the check dialog,
// the reorder, the update, the autorun files), with the verdict they end in. The destination's
// drive status is kept here, worked out each time the folder changes and again when the list's
// totals ask for it, and announced when the folder changes.
class TransferController : public QObject {
    Q_OBJECT
public:
    // bar: the destination bar, whose folder field and 参照 button this controller answers.
    // services: the copy, wait and flush of a run, how its end reads the medium back, the moves of
    // a reorder and where the drive status comes from; read at the moment of use.
    TransferController(DestinationBar& bar, TrackRows& rows, Options& options, TForm2& progress, TForm3& check,
                       std::shared_ptr<const TransferServices> services, QObject* parent);

    QString folder() const { return m_context.folder(); }
    const DriveStatus& driveStatus() const { return m_status; }

    // A run (transfer, reorder or update) is under way: the window holds its commands back.
    bool isRunning() const { return m_running; }
    // Asks the run to stop after the file or move it is at, as the progress dialog's stop button
    // does. Nothing happens when no run is under way.
    void requestStop();

    void Edit1Change();
    // Works the destination's drive status out anew and shows it, announcing nothing: what the
    // list's totals ask before they are shown.
    const DriveStatus& refreshDriveStatus();
    // Judges the folder again against the list, as it stands now, once a command has judged it:
    // the user may have pulled the medium out or changed it meanwhile. Nothing while a run is
    // under way.
    // anyway: judge it even when the folder's names are the ones it was judged with.
    void refreshVerdict(bool anyway = false);
    void Button1Click();

    // The commands on the medium, which the controller owns.
    TransferCommand& transferCommand() { return m_transfer; }
    DestinationCheckCommand& checkCommand() { return m_check; }
    AutorunCommand& autorunCommand() { return m_autorun; }
    ReorderCommand& reorderCommand() { return m_reorder; }
    UpdateCommand& updateCommand() { return m_update; }

signals:
    // The destination folder or its drive status has been worked out again.
    void driveStatusChanged(const DriveStatus& status);
    void destinationChanged(const QString& folder);
    // A run begins (true) or has ended (false).
    void runningChanged(bool running);
    // A sentence for the status bar.
    void statusMessage(const QString& sentence);
    // The options ask for the tool after each transfer.
    void toolRequested();
    // The whole-folder verdict, in brief and in full, judged anew; empty texts: none to show.
    // settles: the folder could be read, so the verdict takes the place of what earlier commands
    // said of it; a folder that cannot be read or is not there withdraws nothing.
    void verdictChanged(const QString& brief, const QString& sentence, bool settles);

private:
    // The progress window's report that a run begins or ends.
    void setRunning(bool running);
    // The list's rows changed: the verdict in sight is judged against them once the change is
    // done (once for a burst of changes, as a drop or a sort makes).
    void followList();

    CommandContext m_context;
    MediumVerdict m_verdict;
    TransferCommand m_transfer;
    ReorderCommand m_reorder;
    UpdateCommand m_update;
    DestinationCheckCommand m_check;
    AutorunCommand m_autorun;
    DriveStatus m_status;
    bool m_running = false;
    bool m_listJudgementPending = false;
};
