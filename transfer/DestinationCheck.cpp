// The destination check: the MP3 files already on the medium, in its own order.
#include "app/Unit1.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/fs/FileInfo.h"
#include "platform/ui/MessageDlg.h"
#include "transfer/Unit3.h"

void TForm1::MP3D1Click()
{
    if (!platform::fs::directoryExists(Edit1->text())) {
        platform::ui::MessageDlg(QStringLiteral("転送先が設定されていません。"), platform::ui::MsgDlgType::Error,
                                 platform::ui::mbOK);
        return;
    }
    Form3->Label1->setText(Edit1->text());
    Form3->exec();
}
