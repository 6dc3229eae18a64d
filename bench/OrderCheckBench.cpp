// The cost of reading the medium back at the end of a run: the same transfer of many small files
// with the check and without it, alternating, in the same run.
//   bench_order_check [FOLDER [FILES]]      (default: a temporary folder, 2000 files of 4 KiB)
#include "app/Unit1.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "app/Startup.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackRows.h"
#include "transfer/TransferController.h"
#include "transfer/TransferServices.h"

namespace {

// Transfers the sources once into an emptied target and returns the seconds T2Click alone took;
// clearing the folder, making the windows and filling the list stay outside the clock. The target
// is removed with everything in it, so it must be a folder the benchmark owns.
double runOnce(const QStringList& sources, const QString& target, const OrderCheckSeams& seams)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    const auto services = std::make_shared<TransferServices>(liveTransferServices());
    createWindows(services);
    for (const QString& s : sources)
        Form1->trackList().AddFile(s);
    Form1->settings().TransWait = 0;
    Form1->settings().isAutoTool = false;
    Form1->Edit1->setText(target);
    // The windows were made with this same services object, so the seams go in through the shared
    // pointer, and they must be in place before T2Click.
    services->orderCheck = seams;
    const auto start = std::chrono::steady_clock::now();
    Form1->transfer().transferCommand().T2Click();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    destroyWindows();
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication is constructed, because that is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const BenchProgram program;
    QTemporaryDir temp;
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int files = argc > 2 ? std::atoi(argv[2]) : 2000;
    const QString sourceFolder = base + QStringLiteral("/sources");
    QDir().mkpath(sourceFolder);
    const QStringList sources = makeTaggedFiles(sourceFolder, files);
    const QString target = base + QStringLiteral("/target");

    // These seams answer without touching the medium: no entries, size -1, entry order not kept.
    // The run is otherwise the same, so the difference in time is the price of the check.
    OrderCheckSeams none;
    none.list = [](const QString&) { return QStringList(); };
    none.size = [](const QString&) { return std::int64_t(-1); };
    none.keepsEntryOrder = [](const QString&) { return false; };
    std::vector<double> with, without;
    // Alternating which goes first, so that neither always follows the other's clean-up.
    for (int round = 0; round < 6; ++round) {
        if (round % 2 == 0) {
            without.push_back(runOnce(sources, target, none));
            with.push_back(runOnce(sources, target, liveOrderCheckSeams()));
        } else {
            with.push_back(runOnce(sources, target, liveOrderCheckSeams()));
            without.push_back(runOnce(sources, target, none));
        }
    }
    // The check alone, on the folder the last run filled.
    std::vector<TransferPass> passes;
    // Rebuilds by hand the passes of a run that copied every file. The name is the part after the
    // last slash, such as "00003 曲.mp3". The files are still in target because runOnce clears it
    // at its start and not at its end.
    for (int i = 0; i < sources.size(); ++i)
        passes.push_back({i, target, sources[i].section(QLatin1Char('/'), -1), sources[i], true});
    const auto start = std::chrono::steady_clock::now();
    const OrderReport report = checkOrder(passes, liveOrderCheckSeams());
    const double alone = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A check that did not find every file has not done the whole work, so its time is not
    // reported.
    if (report.copied != files || !report.notArrived.empty())
        qFatal("the check found %d copied, %d missing", report.copied, static_cast<int>(report.notArrived.size()));
    std::printf("the check alone: %.4f s\n", alone);
    // With 2.08 s as the median with the check and 2.00 s without it, the first ratio is 1.040,
    // inside the target.
    const double w = median(with);
    const double wo = median(without);
    std::printf("%d files of 4 KiB into %s: with the check %.3f s, without %.3f s, ratio %.3f (target <= 1.05); "
                "the check alone adds %.3f of a run without it\n",
                files, qPrintable(target), w, wo, w / wo, (wo + alone) / wo);
    return 0;
}
