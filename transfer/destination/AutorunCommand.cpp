#include "transfer/destination/AutorunCommand.h"

#include <QLineEdit>

#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/FileIo.h"
#include "platform/fs/PathParts.h"
#include "platform/ui/IcoWriter.h"
#include "platform/ui/MessageDlg.h"
#include "resources/Images.h"
#include "transfer/destination/Autorun.h"
#include "transfer/destination/DestinationBar.h"

namespace {

void writeAt(const QString& root, const QString& name, const QByteArray& bytes)
{
    const QString path =
        root.isEmpty() ? QLatin1Char('/') + name : platform::fs::includeTrailingPathDelimiter(root) + name;
    // The root is the medium's, never a link's target: a link there is refused, not followed.
    if (root.isEmpty() || !platform::fs::writeFileContents(path, bytes, platform::fs::AtALink::Refuse))
        throw platform::FileCreateError(path);
}

} // namespace

AutorunCommand::AutorunCommand(const DestinationBar& bar, DriveStatusOf driveStatusOf)
    : m_bar(bar), m_driveStatusOf(std::move(driveStatusOf))
{
}

void AutorunCommand::N14Click()
{
    const QString folder = m_bar.Edit1->text();
    // The drive as it is now: the medium may have been changed since the folder was typed.
    const DriveStatus drive = m_driveStatusOf(folder);
    if (drive.type != platform::fs::DriveType::Removable
        && platform::ui::MessageDlg(QStringLiteral("リムーバブルメディアではありませんが、設定しても良いですか？"),
                                    platform::ui::MsgDlgType::Confirmation, platform::ui::mbOK | platform::ui::mbCancel)
               == platform::ui::ModalResult::Cancel)
        return;
    // A folder that is not there has no medium to write to: the root above it would be another
    // file system's (the system's own, for a stick that is not mounted).
    const QString& destination = folder;
    if (!destination.isEmpty() && !platform::fs::directoryExists(destination))
        throw platform::FileCreateError(destination);
    // The root of the destination's drive: the mount point that holds it. Without one (an empty
    // or relative destination) nothing is written: the files would land at the root of the system.
    writeAt(drive.mountPoint, QStringLiteral("autorun.inf"), autorunInf(platform::Application::exeName()));
    writeAt(drive.mountPoint, QStringLiteral("Norva.ico"),
            platform::ui::icoFile16Colors(programIcon().pixmap(32, 32).toImage()));
}
