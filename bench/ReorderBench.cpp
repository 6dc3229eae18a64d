// Putting a folder on a FAT32 medium back in list order: the reorder command (moving directory
// entries) against the advice it replaces (delete every file, transfer them all again), on the same
// folder with reused slots, in the same run.
//   bench_reorder FOLDER [FILES [MIB]]   FOLDER on a mounted FAT image (default 1000 files of 1 MiB)
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "platform/fs/CopyFile.h"
#include "platform/fs/DirectorySearch.h"
#include "transfer/Reorder.h"

namespace {

QString name(int i)
{
    return QStringLiteral("%1 track.mp3").arg(i, 4, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_reorder FOLDER-ON-A-FAT-MEDIUM [FILES [MIB]]\n");
        return 2;
    }
    const QString base = QString::fromLocal8Bit(argv[1]);
    const int files = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int mib = argc > 3 ? std::atoi(argv[3]) : 1;
    // A folder of this run's own: two runs side by side must not share their sources.
    const QTemporaryDir sourceFolder;
    const QString sources = sourceFolder.path();
    const QByteArray content(mib * 1024 * 1024, 'm');
    for (int i = 0; i < files; ++i)
        fixtures::writeFile(sources, name(i), content);
    const QString folder = base + QStringLiteral("/MUSIC");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    // The list lands backwards on the medium: the worst order there is, every entry to be moved.
    const auto copyAll = [&](bool backwards) {
        for (int k = 0; k < files; ++k) {
            const int i = backwards ? files - 1 - k : k;
            platform::fs::copyWithoutOverwrite(sources + QLatin1Char('/') + name(i),
                                               folder + QLatin1Char('/') + name(i));
        }
        platform::fs::syncFileSystem(folder);
    };
    copyAll(true);
    QList<QByteArray> list;
    for (int i = 0; i < files; ++i)
        list << QFile::encodeName(name(i));

    const double reorder = timed([&] {
        reorderFolder(folder, list, liveReorderSeams());
        platform::fs::syncFileSystem(folder);
    });
    const QStringList after = platform::fs::findEntries(folder, QStringLiteral(".mp3"));
    const bool inOrder = after.size() == files && after.first() == name(0) && after.last() == name(files - 1);

    const double again = timed([&] {
        for (const QString& entry : platform::fs::findEntries(folder, QStringLiteral(".mp3")))
            platform::fs::deleteFile(QFile::encodeName(folder + QLatin1Char('/') + entry));
        copyAll(false);
    });
    QDir(folder).removeRecursively();
    std::printf("reorder of %d files of %d MiB: %.2f s (in list order: %s)\n", files, mib, reorder,
                inOrder ? "yes" : "NO");
    std::printf("delete all and transfer again: %.2f s\n", again);
    std::printf("ratio reorder / transfer again: %.4f (target at most 0.05)\n", reorder / again);
    return inOrder ? 0 : 1;
}
