// Files handed over by a file manager: dropped onto the main window, or opened with the program.
#include "app/Unit1.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

#include "platform/ui/ErrorGuard.h"
#include "tracklist/ListFile.h"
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
void TForm1::WMDropFiles(const QStringList& paths)
{
    statusBar()->showMessage(QString::number(paths.size()));
    for (const QString& path : paths)
        m_trackList->AddFile(path);
}

// Files named on the command line, which is how "open with" hands them over: a single list file is
// read as 読み込み reads it; anything else goes the way of a drop.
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
