// The autorun files: a Windows PC starts the program when the medium is inserted.
#include "app/Unit1.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/FileIo.h"
#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"
#include "platform/ui/IcoWriter.h"
#include "platform/ui/MessageDlg.h"
#include "resources/Images.h"
#include "transfer/Autorun.h"
#include "transfer/DriveStatus.h"

namespace {

// The root of the destination's drive: the mount point that holds it. Without one (an empty or
// relative destination) nothing is written: the files would land at the root of the whole system.
QString driveRoot(const QString& destination)
{
    return driveStatusOf(destination, platform::fs::currentMounts(), QStringLiteral("/sys")).mountPoint;
}

void writeAt(const QString& root, const QString& name, const QByteArray& bytes)
{
    const QString path =
        root.isEmpty() ? QLatin1Char('/') + name : platform::fs::includeTrailingPathDelimiter(root) + name;
    // The root is the medium's, never a link's target: a link there is refused, not followed.
    if (root.isEmpty() || !platform::fs::writeFileContents(path, bytes, platform::fs::AtALink::Refuse))
        throw platform::FileCreateError(path);
}

} // namespace

void TForm1::N14Click()
{
    if (!Label3->text().contains(QStringLiteral("リムーバブル"))
        && platform::ui::MessageDlg(QStringLiteral("リムーバブルメディアではありませんが、設定しても良いですか？"),
                                    platform::ui::MsgDlgType::Confirmation, platform::ui::mbOK | platform::ui::mbCancel)
               == platform::ui::mrCancel)
        return;
    // A folder that is not there has no medium to write to: the root above it would be another
    // file system's (the system's own, for a stick that is not mounted).
    const QString destination = Edit1->text();
    if (!destination.isEmpty() && !platform::fs::directoryExists(destination))
        throw platform::FileCreateError(destination);
    writeAt(driveRoot(Edit1->text()), QStringLiteral("autorun.inf"), autorunInf(platform::Application::exeName()));
    writeAt(driveRoot(Edit1->text()), QStringLiteral("Norva.ico"),
            platform::ui::icoFile16Colors(programIcon().pixmap(32, 32).toImage()));
}
