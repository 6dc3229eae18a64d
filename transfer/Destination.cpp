// The destination folder field, its folder browser and the drive status label.
#include "app/Unit1.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/ui/Colors.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/ProgressMeter.h"
#include "transfer/DriveStatus.h"

void TForm1::Edit1Change()
{
    const DriveStatus status = driveStatusOf(Edit1->text(), platform::fs::currentMounts(), QStringLiteral("/sys"));
    Label3->setText(driveStatusCaption(status));
    platform::ui::setPaletteColor(Label3, QPalette::WindowText, QColor(driveKindColor(status.type)));
    requestPanelLayout();
    ProgressBar1->setMax(capacityMaximumKiB(status.freeBytes));
    // A verdict once shown follows the medium it judges: a new destination gets its own.
    if (m_totalsShown)
        refreshVerdict();
}

void TForm1::Button1Click()
{
    platform::ui::FolderRequest request;
    request.title = QStringLiteral("転送先のフォルダを選択してください");
    request.initialFolder = Edit1->text();
    if (const auto chosen = platform::ui::dialogHost().browseFolder(request))
        Edit1->setText(*chosen);
}
