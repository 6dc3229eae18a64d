#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "transfer/DriveStatus.h"
#include "transfer/OrderCheck.h"
#include "transfer/Reorder.h"
#include "transfer/TransferServices.h"

class DestinationBar;
class ProgressWindow;
class TForm2;
class TForm3;
class TrackRows;
struct Options;

// The destination and what is done to it: the folder field with its browser and drive status,
// the transfer run under the progress dialog, the check dialog that lists and deletes the medium's
// MP3 files, putting the medium back in list order, and the autorun files. The destination's drive status is kept here,
// worked out once each time the folder changes and again at the moment a command needs it.
class TransferController : public QObject {
    Q_OBJECT
public:
    // bar: the destination bar, whose folder field and 参照 button this controller answers.
    // services: the copy, wait and flush of a run, how its end reads the medium back, the moves of
    // a reorder and where the drive status comes from; read at the moment of use.
    TransferController(DestinationBar& bar, TrackRows& rows, Options& options, TForm2& progress, TForm3& check,
                       std::shared_ptr<const TransferServices> services, QObject* parent);

    QString folder() const;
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
    void T2Click();
    void MP3D1Click();
    void N14Click();
    // Puts the destination back in list order by moving directory entries, not data.
    void N15Click();
    // Makes the destination hold the list in list order: copies what is missing, deletes on the
    // user's word what the list no longer has, and reorders.
    void N16Click();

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
    void verdictChanged(const QString& brief, const QString& sentence);

private:
    // The destination folder where its entries really are (a link to it resolved); empty, with the
    // error said, when it is not there.
    QString existingDestination();
    bool isTopOfMedium(const QString& destination);
    // Finishes a reorder of destination that was cut short; its sentence for the status bar goes
    // to note. False, with the error said, when the files could not all be put back.
    bool finishCutShortRun(const QString& destination, QString& note);
    // The reorder's moves under the progress window, each off the GUI thread.
    ReorderResult reorderUnder(ProgressWindow& window, const QString& destination);
    // Judges the whole folder against the list after a command: the status bar's sentence (after
    // note) and the red rows. passes are the rows this command copied.
    void showVerdict(const std::vector<TransferPass>& passes, OrderRemedy remedy, const QString& note);
    // Every row of the list, where passes copied it or else in the folder as it is now.
    std::vector<TransferPass> allRows(const std::vector<TransferPass>& passes) const;

    // Songs an earlier run left cut short in destination are offered once to be copied again:
    // はい removes those files alone, so that the copy writes them whole; いいえ keeps them, and
    // the verdict names them.
    void offerCutShortSongs(const QString& destination);

    // The progress window's report that a run begins or ends.
    void setRunning(bool running);

    DestinationBar& m_bar;
    TrackRows& m_rows;
    Options& m_options;
    TForm2& m_progress;
    TForm3& m_check;
    std::shared_ptr<const TransferServices> m_services;
    DriveStatus m_status;
    bool m_running = false;
    std::vector<int> m_cutShortKept; // rows whose cut-short file the user kept, for the verdict
    QString m_verdictFolder;         // the folder the verdict in sight judges; empty: none yet
    QStringList m_verdictNames;      // that folder's names when it was judged
};
