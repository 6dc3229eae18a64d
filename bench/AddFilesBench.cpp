// Adding a long list through the drop path, against a plain loop doing only what must be done for
// each file (stat, open, read the last 128 bytes, close), on the same files in the same run.
//   bench_add_files [N ...]      (default: 10000 20000)
#include "app/Unit1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "BenchSupport.h"
#include "app/Startup.h"
#include "support/Fixtures.h"
#include "tracklist/TrackRows.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const BenchProgram program;
    const std::vector<int> sizes = sizesFromArguments(argc, argv, {10000, 20000});

    std::vector<double> dropTimes;
    for (int n : sizes) {
        QTemporaryDir dir;
        const QStringList paths = makeTaggedFiles(dir.path(), n);
        plainTagLoop(paths); // warm the page cache for both sides
        std::vector<double> base, drop;
        for (int round = 0; round < 3; ++round) {
            base.push_back(plainTagLoop(paths));
            drop.push_back(dropOnWindow(paths));
        }
        const double b = median(base);
        const double d = median(drop);
        dropTimes.push_back(d);
        std::printf("N=%-6d baseline %.3f s  drop %.3f s  ratio %.2f (target <= 3)\n", n, b, d, d / b);
    }
    if (dropTimes.size() >= 2)
        std::printf("scaling %d/%d: %.2f (target <= 2.2)\n", sizes[1], sizes[0], dropTimes[1] / dropTimes[0]);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (whole run): %ld MiB\n", usage.ru_maxrss / 1024);
    return 0;
}
