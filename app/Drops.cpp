// Files handed over by a file manager: dropped onto the main window, or opened with the program.
#include "app/Unit1.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageDlg.h"
#include "tracklist/ListFile.h"
#include "tracklist/Playlist.h"
#include "tracklist/TrackListController.h"
#include "transfer/TransferController.h"

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !m_transfer->isRunning())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    if (m_transfer->isRunning())
        return;
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths << (url.isLocalFile() ? url.toLocalFile() : QString());
    event->acceptProposedAction();
    platform::ui::guarded([&] { WMDropFiles(paths); });
}

// Every dropped item counts; each is handed to AddFile, which keeps only MP3 files. An error ends
// the loop: the rows added before it stay, the items after it are not added.
// A playlist among them replaces the list first (one at a time: further ones are named as not
// loaded), and the other files are added after its songs.
void TForm1::WMDropFiles(const QStringList& paths)
{
    QStringList playlists;
    QStringList files;
    for (const QString& path : paths)
        (isPlaylistPath(path) ? playlists : files) << path;
    if (playlists.isEmpty()) {
        statusBar()->showMessage(QString::number(paths.size()));
    } else {
        if (!m_trackList->loadPlaylist(playlists.constFirst()))
            return;
        if (playlists.size() > 1) {
            QString names;
            for (qsizetype i = 1; i < playlists.size(); ++i)
                names += QLatin1Char('\n') + playlists[i];
            platform::ui::MessageDlg(
                QStringLiteral("プレイリストは一度に1つだけ読み込めます。次のプレイリストは読み込んでいません。")
                    + names,
                platform::ui::MsgDlgType::Warning, platform::ui::mbOK);
        }
    }
    for (const QString& path : files)
        m_trackList->AddFile(path);
}

// Files named on the command line, which is how "open with" hands them over: a single list file is
// read as 読み込み reads it; anything else goes the way of a drop, playlists included.
void TForm1::OpenFiles(const QStringList& files)
{
    QStringList paths;
    for (const QString& file : files)
        paths << QDir::cleanPath(QDir::current().absoluteFilePath(file));
    platform::ui::guarded([&] {
        if (paths.size() == 1 && isListFilePath(paths.constFirst()))
            m_trackList->ReadList(paths.constFirst());
        else if (!paths.isEmpty())
            WMDropFiles(paths);
    });
}
