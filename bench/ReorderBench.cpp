// Putting a folder on a FAT medium back in list order, and bringing it in step with a changed list,
// each against a baseline in the same run on the same folder:
// - the reorder (room made first, progress between moves) against a bare loop of the same renames;
// - the update (10 songs inserted at spread-out places, 5 removed: plan, delete, copy the new ones,
//   reorder) against deleting every file and transferring the new list again;
// - the reorder against deleting every file and transferring the list again.
//   bench_reorder FOLDER [FILES [MIB]]   FOLDER on a mounted FAT image (default 200 files of 1 MiB)
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "platform/fs/CopyFile.h"
#include "platform/fs/DirectorySearch.h"
#include "platform/fs/FileInfo.h"
#include "platform/text/SizeText.h"
#include "tracklist/MediumNames.h"
#include "tracklist/TrackRows.h"
#include "transfer/reorder/ListSongs.h"
#include "transfer/reorder/MediumUpdate.h"
#include "transfer/reorder/Reorder.h"

namespace {

QString name(int i)
{
    return QStringLiteral("%1 track.mp3").arg(i, 4, 10, QLatin1Char('0'));
}

QString newName(int i)
{
    return QStringLiteral("%1 new track.mp3").arg(i, 4, 10, QLatin1Char('0'));
}

// The same renames as a reorder, out to a folder beside and back, with nothing else.
void bareMoves(const QString& folder, const QStringList& order)
{
    const ReorderSeams seams = liveReorderSeams();
    const QByteArray from = QFile::encodeName(folder) + '/';
    const QByteArray work = QFile::encodeName(folder) + "-bare/";
    seams.makeFolder(work.chopped(1));
    for (const QString& entry : order)
        seams.move(from + QFile::encodeName(entry), work + QFile::encodeName(entry), ReorderSeams::Target::WasEmpty);
    for (const QString& entry : order)
        seams.move(work + QFile::encodeName(entry), from + QFile::encodeName(entry), ReorderSeams::Target::MayHoldIt);
    seams.removeFolder(work.chopped(1));
    platform::fs::syncFileSystem(folder);
}

// The same renames as a renaming reorder: each file out under the name it has, back under its new one.
void bareRenames(const QString& folder, const QList<std::pair<QString, QString>>& renames)
{
    const ReorderSeams seams = liveReorderSeams();
    const QByteArray from = QFile::encodeName(folder) + '/';
    const QByteArray work = QFile::encodeName(folder) + "-bare/";
    seams.makeFolder(work.chopped(1));
    for (const auto& [now, wanted] : renames)
        seams.move(from + QFile::encodeName(now), work + QFile::encodeName(now), ReorderSeams::Target::WasEmpty);
    for (const auto& [now, wanted] : renames)
        seams.move(work + QFile::encodeName(now), from + QFile::encodeName(wanted), ReorderSeams::Target::MayHoldIt);
    seams.removeFolder(work.chopped(1));
    platform::fs::syncFileSystem(folder);
}

bool standsAs(const QString& folder, const QStringList& order)
{
    return platform::fs::findEntries(folder, QStringLiteral(".mp3")) == order;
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
    const int files = argc > 2 ? std::atoi(argv[2]) : 200;
    const int mib = argc > 3 ? std::atoi(argv[3]) : 1;
    // A folder of this run's own: two runs side by side must not share their sources.
    const QTemporaryDir sourceFolder;
    const QString sources = sourceFolder.path();
    const QByteArray content(mib * 1024 * 1024, 'm');
    QStringList list;
    for (int i = 0; i < files; ++i) {
        fixtures::writeFile(sources, name(i), content);
        list << name(i);
    }
    // The changed list: 10 new songs at spread-out places, 5 songs gone.
    QStringList changed = list;
    for (int k = 0; k < 5; ++k)
        changed.removeAt((k * 2 + 1) * changed.size() / 11);
    for (int k = 0; k < 10; ++k) {
        fixtures::writeFile(sources, newName(k), content);
        changed.insert((k * 2 + 1) * changed.size() / 21, newName(k));
    }
    QStringList backwards = list;
    std::reverse(backwards.begin(), backwards.end());

    const QString folder = base + QStringLiteral("/MUSIC");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const auto copyAll = [&](const QStringList& order) {
        for (const QString& entry : order)
            platform::fs::copyWithoutOverwrite(sources + QLatin1Char('/') + entry, folder + QLatin1Char('/') + entry);
        platform::fs::syncFileSystem(folder);
    };
    const auto toBytes = [](const QStringList& names) {
        QList<QByteArray> out;
        for (const QString& entry : names)
            out << QFile::encodeName(entry);
        return out;
    };
    copyAll(backwards);

    // The list lands backwards on the medium: the worst order there is, every entry to be moved.
    int steps = 0;
    const double reorder = timed([&] {
        reorderFolder(folder, toBytes(list), liveReorderSeams(), [&](int, int, const QByteArray&) {
            ++steps;
            return true;
        });
        platform::fs::syncFileSystem(folder);
    });
    bool ok = standsAs(folder, list) && steps == 2 * files;
    const double bareBackwards = timed([&] { bareMoves(folder, backwards); });
    ok = ok && standsAs(folder, backwards);
    const double bareForwards = timed([&] { bareMoves(folder, list); });
    ok = ok && standsAs(folder, list);

    // The update as the command runs it: plan, delete what the list lost, copy what it gained, reorder.
    TrackRows rows;
    for (const QString& entry : changed) {
        const QString source = sources + QLatin1Char('/') + entry;
        const std::int64_t bytes = platform::fs::fileSizeOrNone(source);
        rows.append({entry, {platform::text::InsertCommas(QString::number(bytes)), source}, bytes});
    }
    const double update = timed([&] {
        const UpdatePlan plan =
            planUpdate(rows, folder, platform::fs::listEntries(folder, QString()), platform::fs::fileSizeOrNone);
        for (const QByteArray& gone : plan.unlisted)
            platform::fs::deleteFile(QFile::encodeName(folder) + '/' + gone);
        for (const int row : plan.toCopy)
            platform::fs::copyWithoutOverwrite(rows.path(row), folder + QLatin1Char('/') + rows.row(row).caption);
        platform::fs::syncFileSystem(folder);
        reorderFolder(folder, toBytes(changed), liveReorderSeams());
        platform::fs::syncFileSystem(folder);
    });
    ok = ok && standsAs(folder, changed);

    const double again = timed([&] {
        for (const QString& entry : platform::fs::findEntries(folder, QStringLiteral(".mp3")))
            platform::fs::deleteFile(QFile::encodeName(folder + QLatin1Char('/') + entry));
        copyAll(changed);
    });
    ok = ok && standsAs(folder, changed);

    // With numbered names: the changed list backwards, every song renamed and moved, against the
    // same renames bare (which put the bare names back, in the changed list's order).
    TrackRows numberedRows;
    for (qsizetype i = changed.size() - 1; i >= 0; --i) {
        const QString source = sources + QLatin1Char('/') + changed[i];
        const std::int64_t bytes = platform::fs::fileSizeOrNone(source);
        numberedRows.append({changed[i], {platform::text::InsertCommas(QString::number(bytes)), source}, bytes});
    }
    QStringList numbered;
    QList<std::pair<QString, QString>> back;
    for (int row = 0; row < numberedRows.count(); ++row)
        numbered << mediumName(numberedRows, row, true);
    for (const QString& entry : changed)
        back.push_back({numbered[changed.size() - 1 - changed.indexOf(entry)], entry});
    const double renaming = timed([&] {
        reorderFolder(folder, listSongsIn(numberedRows, true, folder, platform::fs::fileSizeOrNone), liveReorderSeams(),
                      [](int, int, const QByteArray&) { return true; });
        platform::fs::syncFileSystem(folder);
    });
    ok = ok && standsAs(folder, numbered);
    const double bareRenaming = timed([&] { bareRenames(folder, back); });
    ok = ok && standsAs(folder, changed);
    QDir(folder).removeRecursively();

    const double bare = (bareBackwards + bareForwards) / 2;
    std::printf("%d files of %d MiB, list order reached every time: %s\n", files, mib, ok ? "yes" : "NO");
    std::printf("reorder with progress: %.2f s; the same renames bare: %.2f s; ratio %.3f (target at most 1.10)\n",
                reorder, bare, reorder / bare);
    std::printf("reorder renaming every song: %.2f s; the same renames bare: %.2f s; ratio %.3f (target at most "
                "1.10)\n",
                renaming, bareRenaming, renaming / bareRenaming);
    std::printf("update (10 in, 5 out): %.2f s; delete all and transfer again: %.2f s; ratio %.4f (target at most "
                "0.10)\n",
                update, again, update / again);
    std::printf("reorder / transfer again: %.4f (target at most 0.05)\n", reorder / again);
    return ok ? 0 : 1;
}
