// Loading a playlist of other players (an M3U8 of absolute paths, an XSPF of file: URIs) against
// loading the list file of the same tagged MP3 files, in the same run.
//   bench_playlist [N ...]      (default: 20000)
#include "app/Unit1.h"

#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "BenchSupport.h"
#include "app/Startup.h"
#include "platform/ui/DialogHost.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackRows.h"

namespace {

// Answers the load dialog with a fixed name; any other question is a failure.
class OpenAnswer : public platform::ui::DialogHost {
public:
    // The one path openFiles hands back; timedLoad sets it before it runs the command.
    QString file;
    platform::ui::ModalResult message(const platform::ui::MessageRequest& request) override
    {
        // qFatal does not return, so a load that asks something ends the run instead of having an
        // answer made up for it.
        qFatal("unexpected message: %s", qPrintable(request.text));
    }
    platform::ui::ModalResult exec(QDialog&) override { qFatal("unexpected window"); }
    std::optional<QStringList> openFiles(const platform::ui::FileDialogRequest&) override { return QStringList{file}; }
    std::optional<QString> saveFile(const platform::ui::FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> browseFolder(const platform::ui::FolderRequest&) override { return std::nullopt; }
    bool chooseFont(platform::ui::FontChoice&) override { return false; }
    bool printerSetup(QPrinter&) override { return false; }
};

// Writes all the bytes or ends the run. A short write counts as a failure too, since a truncated
// playlist would name fewer songs. The file is closed on return, so a load that follows sees all
// of it.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Seconds a load through the menu command takes, in a fresh window; every row must arrive.
double timedLoad(OpenAnswer& answers, const QString& file, const std::function<void(TrackListController&)>& command,
                 int rows)
{
    // New windows for each load, so that no rows from the load before are left to be counted or to
    // slow this one down.
    createWindows();
    answers.file = file;
    const double seconds = timed([&command] { command(Form1->trackList()); });
    // Checked after the clock has stopped. A format that dropped songs would otherwise look faster
    // than it is.
    if (Form1->Rows->count() != rows)
        qFatal("only %d of %d rows from %s", Form1->Rows->count(), rows, qPrintable(file));
    destroyWindows();
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const BenchProgram program;
    OpenAnswer answers;
    // The host is handed over as a plain pointer, so answers must outlive every load that may ask
    // it for a file.
    platform::ui::setDialogHost(&answers);
    for (int n : sizesFromArguments(argc, argv, {20000})) {
        QTemporaryDir dir;
        const QStringList paths = makeTaggedFiles(dir.path(), n);
        // The three texts name the same files in the same order, so that the loads differ in
        // format and command but not in the songs they add.
        QByteArray list, m3u8 = "#EXTM3U\r\n",
                         xspf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">\n"
                                "  <trackList>\n";
        for (const QString& path : paths) {
            list += path.toUtf8() + "\r\n";
            // A length of -1 is the usual M3U way of saying that it is not known.
            m3u8 += "#EXTINF:-1,Title\r\n" + path.toUtf8() + "\r\n";
            // toEncoded percent-encodes the path, so "00007 曲.mp3" ends up as
            // 00007%20%E6%9B%B2.mp3 and the load has to decode it again.
            xspf += "    <track><location>" + QUrl::fromLocalFile(path).toEncoded()
                    + "</location><title>Title</title></track>\n";
        }
        xspf += "  </trackList>\n</playlist>\n";
        const QString listFile = dir.path() + QStringLiteral("/list.mpl");
        const QString m3u8File = dir.path() + QStringLiteral("/mix.m3u8");
        const QString xspfFile = dir.path() + QStringLiteral("/mix.xspf");
        write(listFile, list);
        write(m3u8File, m3u8);
        write(xspfFile, xspf);
        plainTagLoop(paths); // warm the page cache for every side
        std::vector<double> listLoad, m3u8Load, xspfLoad;
        // Each round loads every format once, so that a slow spell of the machine does not fall on
        // one format alone.
        for (int round = 0; round < 3; ++round) {
            // The list file goes through R1Click, both playlists through R2Click.
            listLoad.push_back(timedLoad(
                answers, listFile, [](TrackListController& controller) { controller.listFiles().R1Click(); }, n));
            m3u8Load.push_back(timedLoad(
                answers, m3u8File, [](TrackListController& controller) { controller.playlists().R2Click(); }, n));
            xspfLoad.push_back(timedLoad(
                answers, xspfFile, [](TrackListController& controller) { controller.playlists().R2Click(); }, n));
        }
        // The list file's median divides both others: 0.50 s here and 1.20 s for the M3U8 give a
        // ratio of 2.40, inside its target of 3.
        const double l = median(listLoad);
        std::printf("N=%-6d list file %.3f s  M3U8 %.3f s  ratio %.2f (target <= 3)  XSPF %.3f s  ratio %.2f "
                    "(target <= 4)\n",
                    n, l, median(m3u8Load), median(m3u8Load) / l, median(xspfLoad), median(xspfLoad) / l);
    }
    // answers is a local of main, so the pointer to it is withdrawn before it is destroyed.
    platform::ui::setDialogHost(nullptr);
    return 0;
}
