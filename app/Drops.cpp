// Files dropped from a file manager onto the main window.
#include "app/Unit1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

#include "platform/ui/ErrorGuard.h"

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !transferActive())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    if (transferActive())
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
        AddFile(path);
}
