/*
 * Makes tagged MP3 files, times how long the main window takes to add them, and times a bare loop
 * over the same files for comparison. The paths from makeTaggedFiles feed both timings, and median
 * reduces repeated rounds to one figure. A BenchProgram, constructed beforehand, sets the
 * application up. Rounds share no window: each drop creates the windows and destroys them again.
 */
#include "BenchSupport.h"

#include "app/Unit1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "app/Startup.h"
#include "tracklist/TrackRows.h"

BenchProgram::BenchProgram()
{
    // m_home is a member, so the program's temporary home is already built when this runs.
    setUpApplication();
}

double dropOnWindow(const QStringList& paths, const std::function<void()>& before)
{
    createWindows();
    // Called after createWindows so that it can reach Form1, and before the clock starts so that
    // its cost is not counted.
    if (before)
        before();
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    const auto start = std::chrono::steady_clock::now();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form1, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form1, &drop);
    // Still inside the timed span, so that work the drop has queued counts too.
    QCoreApplication::processEvents();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A drop that lost rows did less work, so its time would mean nothing.
    if (Form1->Rows->count() != paths.size())
        qFatal("only %d of %d rows", Form1->Rows->count(), static_cast<int>(paths.size()));
    destroyWindows();
    return seconds;
}

double timed(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<int> sizesFromArguments(int argc, char** argv, std::vector<int> fallback)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    return sizes.empty() ? fallback : sizes;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // values must not be empty. Three rounds give index 1, the middle one; six give index 3, the
    // fourth smallest.
    return values[values.size() / 2];
}

QStringList makeTaggedFiles(const QString& folder, int n)
{
    QStringList paths;
    QByteArray body(4096, '\x55');
    for (int i = 0; i < n; ++i) {
        const QString path = QStringLiteral("%1/%2 曲.mp3").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
        fixtures::Tag tag;
        tag.title = "Title " + QByteArray::number(i);
        // Track and genre wrap so that each fits a byte: file 300 gets track 44 and genre 4.
        tag.track = i % 256;
        tag.genre = i % 148;
        const QByteArray t = fixtures::trailer(tag);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(body);
        f.write(t);
        paths << path;
    }
    return paths;
}

double plainTagLoop(const QStringList& paths)
{
    std::vector<QByteArray> names;
    names.reserve(static_cast<size_t>(paths.size()));
    // Encoded before the clock starts, so that the loop pays for the file calls and not for
    // converting names.
    for (const QString& p : paths)
        names.push_back(QFile::encodeName(p));
    const auto start = std::chrono::steady_clock::now();
    char buffer[128];
    long sum = 0;
    for (const QByteArray& name : names) {
        struct stat st {};
        ::stat(name.constData(), &st);
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (::pread(fd, buffer, 128, st.st_size - 128) == 128)
            sum += buffer[127];
        ::close(fd);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (sum == -1)
        std::puts("");
    return seconds;
}
