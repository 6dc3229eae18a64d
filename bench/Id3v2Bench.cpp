// Adding files that carry an ID3v2 tag, through the drop path, in one run on the same machine:
// - with a 500 KB picture in the tag, the option on, against the same files without the picture
//   (the picture is skipped, never read: target at most 1.2);
// - with the picture, the option on, against the option off (target at most 1.5).
// The pictures are holes in sparse files: what would read them pays for reading, nothing else does.
//   bench_id3v2 [N]      (default 10000)
#include "app/Unit1.h"

#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "options/Options.h"

namespace {

QByteArray syncsafe(qint64 n)
{
    return QByteArray(1, char((n >> 21) & 0x7F)) + char((n >> 14) & 0x7F) + char((n >> 7) & 0x7F) + char(n & 0x7F);
}

// A 2.3 frame header: its name, its size as a plain number, no flags.
QByteArray frameHeader(const char* id, qint64 n)
{
    return QByteArray(id) + char(n >> 24) + char((n >> 16) & 0xFF) + char((n >> 8) & 0xFF) + char(n & 0xFF)
           + QByteArray(2, '\0');
}

QByteArray frame(const char* id, const QByteArray& body)
{
    return frameHeader(id, body.size()) + body;
}

// An ID3v2.3 tag (title, artist, then the picture, then album, track and genre), a little audio
// and an ID3v1 trailer. The picture's bytes are left a hole.
void writeSong(const QString& path, int i, qint64 pictureBytes)
{
    const QByteArray text = QByteArray(1, '\0');
    const QByteArray before = frame("TIT2", text + "Title " + QByteArray::number(i)) + frame("TPE1", text + "Artist");
    const QByteArray pictureStart = QByteArray(1, '\0') + "image/jpeg" + '\0' + char(3) + '\0';
    const qint64 pictureSize = pictureBytes > 0 ? pictureStart.size() + pictureBytes : 0;
    const QByteArray after = frame("TALB", text + "Album")
                             + frame("TRCK", text + QByteArray::number(i % 20 + 1) + "/20")
                             + frame("TCON", text + "(17)");
    const QByteArray picture = pictureSize > 0 ? frameHeader("APIC", pictureSize) + pictureStart : QByteArray();
    const qint64 tagSize = before.size() + (pictureSize > 0 ? 10 + pictureSize : 0) + after.size() + 256;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto put = [fd](const QByteArray& bytes, qint64 at) {
        if (::pwrite(fd, bytes.constData(), static_cast<size_t>(bytes.size()), at) != bytes.size())
            qFatal("cannot write the bench's files");
    };
    qint64 at = 0;
    put(QByteArray("ID3") + char(3) + char(0) + char(0) + syncsafe(tagSize), at);
    at += 10;
    put(before, at);
    at += before.size();
    if (pictureSize > 0) {
        put(picture, at);
        at += 10 + pictureSize; // the picture's bytes: a hole
    }
    put(after, at);
    at = 10 + tagSize;
    put(QByteArray(2048, char(0x55)), at);
    at += 2048;
    QByteArray trailer = QByteArray("TAG").leftJustified(128, '\0');
    trailer[127] = 17;
    put(trailer, at);
    ::close(fd);
}

QStringList makeSongs(const QString& folder, int n, qint64 pictureBytes)
{
    QStringList paths;
    for (int i = 0; i < n; ++i) {
        paths << folder + QStringLiteral("/song%1.mp3").arg(i, 5, 10, QLatin1Char('0'));
        writeSong(paths.last(), i, pictureBytes);
    }
    return paths;
}

double addWith(const QStringList& paths, bool readId3v2)
{
    return dropOnWindow(paths, [readId3v2] { Form1->settings().isReadID3v2 = readId3v2; });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const BenchProgram program;
    const int n = sizesFromArguments(argc, argv, {10000}).front();
    const QTemporaryDir withDir;
    const QTemporaryDir withoutDir;
    const QStringList with = makeSongs(withDir.path(), n, 500 * 1024);
    const QStringList without = makeSongs(withoutDir.path(), n, 0);
    addWith(with, true); // the page cache warm for every side
    addWith(without, true);
    std::vector<double> on, bare, off;
    for (int round = 0; round < 3; ++round) {
        on.push_back(addWith(with, true));
        bare.push_back(addWith(without, true));
        off.push_back(addWith(with, false));
    }
    const double o = median(on);
    const double b = median(bare);
    const double f = median(off);
    std::printf(
        "N=%d with a 500 KB picture, ID3v2 read: %.3f s; without the picture: %.3f s; ratio %.2f (target <= 1.2)\n", n,
        o, b, o / b);
    std::printf("with the picture, ID3v2 read: %.3f s; not read: %.3f s; ratio %.2f (target <= 1.5)\n", o, f, o / f);
    return 0;
}
