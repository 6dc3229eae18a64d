// The destination check: the MP3 files already on the medium, in its own order.
#include <QDir>

#include "platform/fs/FileInfo.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/MessageDlg.h"
#include "transfer/TransferController.h"
#include "transfer/Unit3.h"

void TransferController::MP3D1Click()
{
    if (!platform::fs::directoryExists(folder())) {
        platform::ui::MessageDlg(QStringLiteral("転送先が設定されていません。"), platform::ui::MsgDlgType::Error,
                                 platform::ui::mbOK);
        return;
    }
    // A reorder cut short (the medium pulled out) left files in its work folder: they go back
    // first, so that the list shows every file. When they cannot, the error is said and the
    // folder is shown as it is.
    QString note;
    if (finishCutShortRun(QDir(folder()).canonicalPath(), note) && !note.isEmpty())
        emit statusMessage(note);
    m_check.setFolder(folder());
    platform::ui::dialogHost().exec(m_check);
}
