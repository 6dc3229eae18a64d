// Loading a list file of tagged MP3 files through the load command, against the plain loop any
// program needs for the same files (stat, open, read the tag, close), in the same run; and saving
// the loaded list.
//   bench_list_file [N ...]      (default: 10000 20000)
#include "app/Unit1.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "app/Startup.h"
#include "platform/ui/DialogHost.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackRows.h"

namespace {

using Clock = std::chrono::steady_clock;

// Answers the load and save dialogs with fixed names; any other question is a failure.
class FixedAnswers : public platform::ui::DialogHost {
public:
    QString file;
    platform::ui::ModalResult message(const platform::ui::MessageRequest& request) override
    {
        qFatal("unexpected message: %s", qPrintable(request.text));
    }
    platform::ui::ModalResult exec(QDialog& dialog) override
    {
        qFatal("unexpected window: %s", qPrintable(dialog.objectName()));
    }
    std::optional<QStringList> openFiles(const platform::ui::FileDialogRequest&) override { return QStringList{file}; }
    std::optional<QString> saveFile(const platform::ui::FileDialogRequest&) override { return file; }
    std::optional<QString> browseFolder(const platform::ui::FolderRequest&) override { return std::nullopt; }
    bool chooseFont(platform::ui::FontChoice&) override { return false; }
    bool printerSetup(QPrinter&) override { return false; }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const BenchProgram program;
    FixedAnswers answers;
    platform::ui::setDialogHost(&answers);
    const std::vector<int> sizes = sizesFromArguments(argc, argv, {10000, 20000});

    std::vector<double> loadTimes;
    for (int n : sizes) {
        QTemporaryDir dir;
        const QStringList paths = makeTaggedFiles(dir.path(), n);
        const QString list = dir.path() + QStringLiteral("/list.mpl");
        QFile file(list);
        if (!file.open(QIODevice::WriteOnly)
            || file.write((paths.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) < 0)
            qFatal("cannot write the list");
        file.close();
        plainTagLoop(paths); // warm the page cache for both sides
        std::vector<double> base, load, save;
        for (int round = 0; round < 3; ++round) {
            base.push_back(plainTagLoop(paths));
            createWindows();
            answers.file = list;
            load.push_back(timed([] { Form1->trackList().listFiles().R1Click(); }));
            if (Form1->Rows->count() != n)
                qFatal("only %d of %d rows", Form1->Rows->count(), n);
            answers.file = dir.path() + QStringLiteral("/saved.mpl");
            save.push_back(timed([] { Form1->trackList().listFiles().S1Click(); }));
            destroyWindows();
        }
        const double b = median(base);
        const double l = median(load);
        loadTimes.push_back(l);
        std::printf("N=%-6d baseline %.3f s  load %.3f s  ratio %.2f (target <= 3)  save %.3f s\n", n, b, l, l / b,
                    median(save));
    }
    if (loadTimes.size() >= 2)
        std::printf("scaling %d/%d: %.2f (target <= 2.2)\n", sizes[1], sizes[0], loadTimes[1] / loadTimes[0]);
    platform::ui::setDialogHost(nullptr);
    return 0;
}
