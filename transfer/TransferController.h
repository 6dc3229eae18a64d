#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "transfer/DriveStatus.h"
#include "transfer/OrderCheck.h"
#include "transfer/Reorder.h"
#include "transfer/TransferEngine.h"

class QLabel;
class QLineEdit;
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
public:
    struct Widgets {
        QLineEdit* folder;   // Edit1
        QLabel* driveStatus; // Label3
    };
    TransferController(const Widgets& widgets, TrackRows& rows, Options& options, QObject* parent);
    // The progress and check dialogs, created after the main window.
    void attach(TForm2& progress, TForm3& check);

    // The drive status has been worked out again (the list's meter follows it).
    std::function<void(const DriveStatus&)> driveStatusChanged;
    // A run begins (true) or has ended (false).
    std::function<void(bool)> runningChanged;
    // A sentence for the status bar.
    std::function<void(const QString&)> showStatus;
    // Starts the tool that the options name.
    std::function<void()> runTool;

    // The copy, wait and flush of a run, how its end reads the medium back, and where the drive
    // status comes from; tests replace them.
    TransferSeams seams;
    OrderCheckSeams orderCheckSeams;
    std::function<DriveStatus(const QString& folder)> driveStatusOfFolder;
    ReorderSeams reorderSeams;

    QString folder() const;
    const DriveStatus& driveStatus() const { return m_status; }

    void Edit1Change();
    void Button1Click();
    void T2Click();
    void MP3D1Click();
    void N14Click();
    // Puts the destination back in list order by moving directory entries, not data.
    void N15Click();
    // Makes the destination hold the list in list order: copies what is missing, deletes on the
    // user's word what the list no longer has, and reorders.
    void N16Click();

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

    // The label sized to its text once the event loop is reached after a change.
    void requestLabelLayout();

    Widgets m_widgets;
    TrackRows& m_rows;
    Options& m_options;
    TForm2* m_progress = nullptr;
    TForm3* m_check = nullptr;
    DriveStatus m_status;
    bool m_layoutPending = false;
};

// The real copy without overwrite, the wait that keeps the windows painting, and the flush.
TransferSeams liveTransferSeams();
