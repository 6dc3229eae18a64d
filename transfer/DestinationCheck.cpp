// The destination check: the MP3 files already on the medium, in its own order.
#include "platform/ui/DialogHost.h"
#include "transfer/TransferController.h"
#include "transfer/Unit3.h"

void TransferController::MP3D1Click()
{
    const QString destination = existingDestination();
    if (destination.isEmpty())
        return;
    // A reorder cut short (the medium pulled out) left files in its work folder: they go back
    // first, so that the list shows every file. When they cannot, the error is said and the
    // folder is shown as it is.
    QString note;
    if (finishCutShortRun(destination, note) && !note.isEmpty())
        emit statusMessage(note);
    m_check.setFolder(folder());
    platform::ui::dialogHost().exec(m_check);
    // What the user saw (and perhaps deleted) is the medium now: its verdict stays in sight.
    m_verdictFolder = folder();
    refreshVerdict(true);
}
