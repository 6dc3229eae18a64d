// Listing a folder in the destination check dialog, against a bare readdir loop over the same
// folder, in the same run: on showing (the rows filled anew) and on coming back to the dialog
// (the folder listed again, unchanged).
//   bench_check_dialog [N ...]      (default: 10000 and 50000)
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <dirent.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "app/Startup.h"
#include "transfer/medium/Unit3.h"

namespace {

int bareReaddir(const QByteArray& folder)
{
    int count = 0;
    DIR* dir = ::opendir(folder.constData());
    while (dir && ::readdir(dir))
        ++count;
    if (dir)
        ::closedir(dir);
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const BenchProgram program;
    const std::vector<int> sizes = sizesFromArguments(argc, argv, {10000, 50000});
    createWindows();
    for (int n : sizes) {
        QTemporaryDir dir;
        for (int i = 0; i < n; ++i) {
            QFile file(QStringLiteral("%1/%2 曲.mp3").arg(dir.path()).arg(i, 5, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        const QByteArray folder = QFile::encodeName(dir.path());
        Form3->setFolder(dir.path());
        std::vector<double> bare, shown, back;
        for (int round = 0; round < 5; ++round) {
            bare.push_back(timed([&] { bareReaddir(folder); }));
            shown.push_back(timed([] { Form3->FormActivate(); }));
            back.push_back(timed([] {
                QEvent activate(QEvent::WindowActivate);
                QCoreApplication::sendEvent(Form3, &activate);
            }));
        }
        if (Form3->ListBox1->count() != n)
            qFatal("listed %d of %d", Form3->ListBox1->count(), n);
        const double b = median(bare);
        const double d = median(shown);
        const double a = median(back);
        std::printf("N=%-6d readdir %.4f s  showing %.4f s  ratio %.2f (target <= 3)  coming back %.4f s  ratio %.2f\n",
                    n, b, d, d / b, a, a / b);
    }
    destroyWindows();
    return 0;
}
