// The transfer against cp followed by sync -f, on the same files in the same run, alternating.
//   bench_transfer [FOLDER [FILES [MIB]]]
// FOLDER is where sources and targets go (default: a temporary folder on the local disk); FILES
// files of MIB MiB each (default 200 × 5).
#include "app/Unit1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "app/Startup.h"
#include "platform/ui/WaitLoop.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackRows.h"
#include "transfer/TransferController.h"
#include "transfer/TransferServices.h"

namespace {

using Clock = std::chrono::steady_clock;

// The destination's services the windows were made with; the benchmark times their waits.
std::shared_ptr<TransferServices> services;

double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void emptyFolder(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), QDir(folder).absolutePath()});
}

// The run's time, and in lastToClose the time from the last file reported copied (its wait
// begins) to the run's end: the final flush of the file system.
double runTransfer(const QStringList& sources, const QString& target, double* lastToClose)
{
    emptyFolder(target);
    for (const QString& s : sources)
        Form1->trackList().AddFile(s);
    Form1->settings().TransWait = 0;
    Form1->settings().isAutoTool = false;
    Form1->Edit1->setText(target);
    Clock::time_point lastReported;
    services->copying.wait = [&](int ms) {
        lastReported = Clock::now();
        platform::ui::sleepExcludingUserInput(ms);
    };
    const auto start = Clock::now();
    Form1->transfer().transferCommand().T2Click();
    const double t = seconds(start);
    *lastToClose = seconds(lastReported);
    if (QDir(target).entryList(QDir::Files).size() != sources.size())
        qFatal("transfer copied %d of %d", static_cast<int>(QDir(target).entryList(QDir::Files).size()),
               static_cast<int>(sources.size()));
    Form1->Rows->clear();
    return t;
}

double runCp(const QStringList& sources, const QString& target)
{
    emptyFolder(target);
    const auto start = Clock::now();
    QProcess::execute(QStringLiteral("cp"), QStringList(sources) << target);
    QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), target});
    return seconds(start);
}

// The way other tools get honest progress: each file copied, then synced, before the next.
double runCpSyncEach(const QStringList& sources, const QString& target)
{
    emptyFolder(target);
    const auto start = Clock::now();
    for (const QString& source : sources) {
        QProcess::execute(QStringLiteral("cp"), {source, target});
        QProcess::execute(QStringLiteral("sync"), {target + QLatin1Char('/') + source.section(QLatin1Char('/'), -1)});
    }
    return seconds(start);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const BenchProgram program;

    QTemporaryDir scratch;
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    const int files = argc > 2 ? std::atoi(argv[2]) : 200;
    const int mib = argc > 3 ? std::atoi(argv[3]) : 5;
    const QString sourceDir = scratch.path() + QStringLiteral("/source");
    QDir().mkpath(sourceDir);
    QStringList sources;
    QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 131);
    for (int i = 0; i < files; ++i) {
        const QString path = QStringLiteral("%1/track%2.mp3").arg(sourceDir).arg(i, 3, 10, QLatin1Char('0'));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        for (int m = 0; m < mib; ++m) {
            block[0] = static_cast<char>(i);
            f.write(block);
        }
        sources << path;
    }
    QProcess::execute(QStringLiteral("sync"));

    services = std::make_shared<TransferServices>(liveTransferServices());
    createWindows(services);
    std::vector<double> transfer, cp, cpEach, tail;
    for (int round = 0; round < 5; ++round) {
        double lastToClose = 0;
        transfer.push_back(runTransfer(sources, base + QStringLiteral("/by-transfer"), &lastToClose));
        tail.push_back(lastToClose);
        cp.push_back(runCp(sources, base + QStringLiteral("/by-cp")));
        cpEach.push_back(runCpSyncEach(sources, base + QStringLiteral("/by-cp")));
        std::printf("round %d: transfer %.2f s (last file to end %.3f s), cp + sync -f %.2f s, cp + sync FILE %.2f s\n",
                    round + 1, transfer.back(), tail.back(), cp.back(), cpEach.back());
    }
    emptyFolder(base + QStringLiteral("/by-transfer"));
    emptyFolder(base + QStringLiteral("/by-cp"));
    destroyWindows();
    // Each round's transfer against that round's cp, so that a slow moment of the machine weighs
    // on both sides of one ratio.
    std::vector<double> ratios;
    for (size_t i = 0; i < transfer.size(); ++i)
        ratios.push_back(transfer[i] / cp[i]);
    const double worst = *std::max_element(ratios.begin(), ratios.end());
    const double t = median(transfer);
    const double c = median(cp);
    const double e = median(cpEach);
    std::printf("%d files × %d MiB into %s: transfer %.2f s; cp + sync -f %.2f s, ratio median %.2f worst %.2f "
                "(targets <= 1.10 and <= 1.20); cp + sync FILE %.2f s, ratio %.2f; last file reported to the "
                "end %.3f s\n",
                files, mib, qPrintable(base), t, c, median(ratios), worst, e, t / e, median(tail));
    return 0;
}
