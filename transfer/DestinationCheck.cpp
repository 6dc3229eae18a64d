// The destination check: the MP3 files already on the medium, in its own order.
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
    m_check.setFolder(folder());
    platform::ui::dialogHost().exec(m_check);
}
