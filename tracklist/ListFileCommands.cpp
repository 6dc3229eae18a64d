#include "tracklist/ListFileCommands.h"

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
#include "tracklist/Playback.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackRows.h"
#include "tracklist/playlists/Playlist.h"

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

ListFileCommands::ListFileCommands(TrackListController& list, TrackRows& rows) : m_list(list), m_rows(rows)
{
}

void ListFileCommands::C1Click()
{
    m_rows.clear();
    m_list.UpdateTotals();
    m_list.setListFileName(defaultListFileName());
}

// An old list is replaced only by a complete new one where the file system allows it; on a medium
// the file keeps its directory entry (see writeFileContents).
void ListFileCommands::WriteList(const QString& path)
{
    if (!platform::fs::writeFileContents(path, listFileBody(m_rows)))
        throw platform::FileCreateError(path);
}

void ListFileCommands::S1Click()
{
    platform::ui::FileDialogRequest request =
        listDialog(QStringLiteral("リストに名前をつけて保存する"), m_list.listFileName());
    request.fileName = platform::fs::extractFileName(m_list.listFileName());
    // After a playlist was loaded, the list is proposed beside it as a list file, never over it.
    if (isPlaylistPath(request.fileName))
        request.fileName = platform::fs::changeFileExt(request.fileName, QStringLiteral(".mpl"));
    request.defaultExt = QStringLiteral("mpl");
    const auto chosen = platform::ui::dialogHost().saveFile(request);
    if (!chosen)
        return;
    const QString name = listFileNameWithExtension(*chosen);
    WriteList(name);
    m_list.setListFileName(name);
}

void ListFileCommands::R1Click()
{
    const auto chosen =
        platform::ui::dialogHost().openFiles(listDialog(QStringLiteral("リストを読み込む"), m_list.listFileName()));
    if (!chosen || chosen->isEmpty())
        return;
    ReadList(chosen->constFirst());
}

void ListFileCommands::ReadList(const QString& path)
{
    C1Click();
    const auto bytes = platform::fs::readWholeFile(path);
    if (!bytes)
        throw platform::FileOpenError(path);
    for (const QString& line : listFileLines(*bytes)) {
        if (platform::fs::fileExists(line))
            m_list.AddFile(line);
        else
            platform::ui::MessageDlg(line + QStringLiteral("\nは存在しません。"), platform::ui::MsgDlgType::Error,
                                     platform::ui::mbOK);
    }
    m_list.setListFileName(path);
}

void ListFileCommands::P1Click()
{
    const QString playlist = platform::programCompanionFile(QStringLiteral(".m3u"));
    WriteList(playlist);
    openInPlayer(playlist);
}
