// The list file handlers of the main window: clearing the list, saving and loading list files,
// and playing the whole list through the desktop's player.
#include "app/Unit1.h"

#include <QStandardPaths>

#include "platform/Exception.h"
#include "platform/ProgramFolder.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/FileIo.h"
#include "platform/fs/PathParts.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/Shell.h"
#include "tracklist/ListFile.h"
#include "tracklist/ListName.h"
#include "tracklist/TrackRows.h"

namespace {

platform::ui::FileDialogRequest listDialog(const QString& title, const QString& listFileName)
{
    platform::ui::FileDialogRequest request;
    request.title = title;
    request.filter = QStringLiteral("リストファイル(*.mpl)|*.mpl");
    request.initialDir = platform::fs::extractFileDir(listFileName);
    // An installed program keeps its default list in a hidden configuration folder; the user's
    // lists belong with their documents.
    if (platform::fs::includeTrailingPathDelimiter(request.initialDir) == platform::programFolder()
        && platform::programFolderIsHidden())
        request.initialDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return request;
}

} // namespace

void TForm1::C1Click()
{
    Rows->clear();
    UpdateTotals();
    ListFileName = defaultListFileName();
    setTitleFromListName();
}

// An old list is replaced only by a complete new one where the file system allows it; on a medium
// the file keeps its directory entry (see writeFileContents).
void TForm1::WriteList(const QString& path)
{
    if (!platform::fs::writeFileContents(path, listFileBody(*Rows)))
        throw platform::FileCreateError(path);
}

void TForm1::S1Click()
{
    platform::ui::FileDialogRequest request = listDialog(QStringLiteral("リストに名前をつけて保存する"), ListFileName);
    request.fileName = platform::fs::extractFileName(ListFileName);
    request.defaultExt = QStringLiteral("mpl");
    const auto chosen = platform::ui::dialogHost().saveFile(request);
    if (!chosen)
        return;
    const QString name = listFileNameWithExtension(*chosen);
    WriteList(name);
    ListFileName = name;
    setTitleFromListName();
}

void TForm1::R1Click()
{
    const auto chosen =
        platform::ui::dialogHost().openFiles(listDialog(QStringLiteral("リストを読み込む"), ListFileName));
    if (!chosen || chosen->isEmpty())
        return;
    const QString path = chosen->constFirst();
    C1Click();
    const auto bytes = platform::fs::readWholeFile(path);
    if (!bytes)
        throw platform::FileOpenError(path);
    for (const QString& line : listFileLines(*bytes)) {
        if (platform::fs::fileExists(line))
            AddFile(line);
        else
            platform::ui::MessageDlg(line + QStringLiteral("\nは存在しません。"), platform::ui::MsgDlgType::Error,
                                     platform::ui::mbOK);
    }
    ListFileName = path;
    setTitleFromListName();
}

void TForm1::P1Click()
{
    const QString playlist = platform::programCompanionFile(QStringLiteral(".m3u"));
    WriteList(playlist);
    platform::ui::shell().open(playlist);
}
