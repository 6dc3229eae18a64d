#pragma once

// The fixture of whole runs onto a real FAT file system: an image made with mkfs.vfat, mounted with
// fusefat, written by the program, and read back with mtools, which reads the directory entries on
// its own.
#include <functional>
#include <memory>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include "platform/Application.h"
#include "platform/fs/CopyFile.h"
#include "platform/fs/ExfatDirectory.h"
#include "support/FatImage.h"
#include "support/WindowFixture.h"
#include "tracklist/TrackRows.h"
#include "transfer/medium/Unit3.h"
#include "transfer/reorder/Reorder.h"
#include "transfer/run/Unit2.h"

inline bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

class FatMedium : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        const bool inCi = !qEnvironmentVariableIsEmpty("CI");
        QStringList missing;
        for (const char* tool : {"mkfs.vfat", "fusefat", "fusermount", "mdir", "mcopy", "mmd", "mdel"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()
                && QStandardPaths::findExecutable(QString::fromLatin1(tool),
                                                  {QStringLiteral("/sbin"), QStringLiteral("/usr/sbin")})
                       .isEmpty())
                missing << QString::fromLatin1(tool);
        }
        if (!QFile::exists(QStringLiteral("/dev/fuse")))
            missing << QStringLiteral("/dev/fuse");
        if (!missing.isEmpty()) {
            if (inCi)
                FAIL() << "missing in CI: " << missing.join(QLatin1Char(' ')).toStdString();
            GTEST_SKIP() << "needs FUSE and " << missing.join(QLatin1Char(' ')).toStdString() << " (run in CI)";
        }
        ASSERT_TRUE(work.isValid());
        // fusefat leaves the reserved FAT entries of a FAT16 volume in a form fsck accepts and
        // mtools' stricter check refuses.
        qputenv("MTOOLS_SKIP_CHECK", "1");
        start();
        form->settings().TransWait = 0;
        form->settings().isAutoTool = false;
    }

    void TearDown() override
    {
        unmount();
        WindowTest::TearDown();
    }

    // A FAT image of kib KiB; fatBits 0 lets mkfs choose (FAT32 from 33,000 KiB on); rootEntries
    // 0 gives a FAT12/16 root its usual size.
    void makeImage(int kib, int fatBits = 0, int rootEntries = 0)
    {
        image = work.path() + QStringLiteral("/medium.img");
        mountPoint = work.path() + QStringLiteral("/mnt");
        QDir().mkpath(mountPoint);
        QFile::remove(image);
        if (fatBits == 0 && kib >= 33000)
            fatBits = 32;
        QStringList args = fatBits ? QStringList{QStringLiteral("-F"), QString::number(fatBits)} : QStringList{};
        if (rootEntries)
            args << QStringLiteral("-r") << QString::number(rootEntries);
        ASSERT_TRUE(
            run(QStringLiteral("mkfs.vfat"), args + QStringList{QStringLiteral("-C"), image, QString::number(kib)}));
    }

    void mount(bool writable = true)
    {
        const QString mode = writable ? QStringLiteral("rw+") : QStringLiteral("ro");
        if (!run(QStringLiteral("fusefat"), {QStringLiteral("-o"), mode, image, mountPoint})) {
            if (!qEnvironmentVariableIsEmpty("CI"))
                FAIL() << "fusefat could not mount the image";
            GTEST_SKIP() << "fusefat could not mount here (run in CI)";
        }
        mounted = true;
    }

    void unmount()
    {
        for (int attempt = 0; mounted && attempt < 50; ++attempt) {
            if (run(QStringLiteral("fusermount"), {QStringLiteral("-u"), mountPoint}))
                mounted = false;
            else
                QThread::msleep(100); // the file system is still busy finishing its writes
        }
        // The driver writes its last sectors (and clears the volume's dirty flag) after the mount
        // is gone: the image is read only once its process has ended.
        for (int attempt = 0; !mounted && !image.isEmpty() && attempt < 100; ++attempt) {
            if (!run(QStringLiteral("pgrep"), {QStringLiteral("-f"), QStringLiteral("fusefat.*") + image}))
                break;
            QThread::msleep(50);
        }
    }

    // Names in the folder as the medium holds them, in directory-entry order.
    QStringList entries(const QString& folder)
    {
        QByteArray out;
        EXPECT_TRUE(run(QStringLiteral("mdir"),
                        {QStringLiteral("-b"), QStringLiteral("-i"), image, QStringLiteral("::/") + folder}, &out));
        QStringList names;
        for (const QByteArray& line : out.split('\n')) {
            const QString path = QString::fromUtf8(line).trimmed();
            // A folder is named with its trailing "/".
            if (!path.isEmpty())
                names << path.mid(path.lastIndexOf(QLatin1Char('/'), path.endsWith(QLatin1Char('/')) ? -2 : -1) + 1);
        }
        return names;
    }

    QByteArray contentOnMedium(const QString& path)
    {
        const QString copy = work.path() + QStringLiteral("/readback");
        QFile::remove(copy);
        EXPECT_TRUE(run(QStringLiteral("mcopy"),
                        {QStringLiteral("-n"), QStringLiteral("-i"), image, QStringLiteral("::/") + path, copy}));
        return fixtures::readFile(copy);
    }

    QString song(const QString& name, int bytes)
    {
        QByteArray content(bytes, '\0');
        for (int i = 0; i < bytes; ++i)
            content[i] = static_cast<char>((i * 31 + name.size() * 7 + name.at(0).unicode()) & 0xFF);
        return fixtures::writeFile(music.path(), name, content);
    }

    // The list made anew of the named songs in the music folder, aimed at MUSIC on the medium.
    void listAndAim(const QStringList& names)
    {
        trigger("C1");
        for (const QString& name : names)
            form->trackList().AddFile(music.path() + QLatin1Char('/') + name);
        form->Edit1->setText(mountPoint + QStringLiteral("/MUSIC"));
    }

    // Four files copied in with mtools, the middle two deleted: a hole that a short name fills
    // while a long one (which needs several neighbouring entries) goes to the end. The list
    // [long, short] then lands out of order, and the end of the run says so.
    void transferIntoReusedSlots()
    {
        ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
        for (const char* name : {"AAAA.MP3", "BBBB.MP3", "CCCC.MP3", "DDDD.MP3"}) {
            const QString local = song(QString::fromLatin1(name).toLower(), 1000);
            ASSERT_TRUE(run(QStringLiteral("mcopy"), {QStringLiteral("-i"), image, local,
                                                      QStringLiteral("::/MUSIC/") + QString::fromLatin1(name)}));
        }
        ASSERT_TRUE(run(QStringLiteral("mdel"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC/BBBB.MP3"),
                                                 QStringLiteral("::/MUSIC/CCCC.MP3")}));
        mount();
        form->trackList().AddFile(song(QStringLiteral("A long name.mp3"), 3000));
        form->trackList().AddFile(song(QStringLiteral("SHORT.MP3"), 3000));
        form->Edit1->setText(mountPoint + QStringLiteral("/MUSIC"));
        trigger("T2");
        EXPECT_TRUE(form->statusBar()->currentMessage().startsWith(
            QStringLiteral("リストのMP3ファイルのうち1個が、転送先でリストの順に並んでいません。")))
            << form->statusBar()->currentMessage().toStdString();
    }

    // What the medium holds after the reorder, read from the image by mtools and slot by slot.
    void expectReordered()
    {
        EXPECT_EQ(entries(QStringLiteral("MUSIC")),
                  (QStringList{QStringLiteral("A long name.mp3"), QStringLiteral("SHORT.MP3"),
                               QStringLiteral("AAAA.MP3"), QStringLiteral("DDDD.MP3")}));
        EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/A long name.mp3")),
                  fixtures::readFile(music.path() + QStringLiteral("/A long name.mp3")));
        EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/AAAA.MP3")),
                  fixtures::readFile(music.path() + QStringLiteral("/aaaa.mp3")));
        const auto folderSlots = fixtures::fatFolderSlots(image, QStringLiteral("MUSIC"));
        ASSERT_TRUE(folderSlots.has_value());
        EXPECT_TRUE(fixtures::noHoleBeforeTheLastEntry(*folderSlots));
        const auto root = fixtures::fatFolderSlots(image, QString());
        ASSERT_TRUE(root.has_value());
        EXPECT_TRUE(fixtures::noHoleBeforeTheLastEntry(*root)) << "the work folder left no hole beside MUSIC";
        EXPECT_FALSE(entries(QString()).join(QLatin1Char(' ')).contains(QStringLiteral(".norva-work")));
    }

    void reorderAndCheck(int fatBits, bool throughLink = false);

    // Runs hook(n) before the reorder's nth move (counted from 1); putBackMoves() undoes it.
    void beforeEachMove(std::function<void(int)> hook)
    {
        const ReorderSeams live = liveReorderSeams();
        auto moves = std::make_shared<int>(0);
        services->reorder.move = [live, hook, moves](const QByteArray& from, const QByteArray& to,
                                                     ReorderSeams::Target target) {
            hook(++*moves);
            return live.move(from, to, target);
        };
    }
    void putBackMoves() { services->reorder = liveReorderSeams(); }

    // The stick is pulled out: its file system process ends. Then it is plugged in again.
    void pullOutMedium()
    {
        run(QStringLiteral("pkill"),
            {QStringLiteral("-KILL"), QStringLiteral("-f"), QStringLiteral("fusefat.*") + image});
    }
    void plugInAgain()
    {
        run(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), mountPoint});
        mounted = false;
        mount();
    }

    // The image's file system is consistent (fsck.fat changes nothing and finds nothing).
    void expectClean()
    {
        QProcess fsck;
        fsck.start(QStandardPaths::findExecutable(QStringLiteral("fsck.fat"),
                                                  {QStringLiteral("/sbin"), QStringLiteral("/usr/sbin")}),
                   {QStringLiteral("-n"), image});
        ASSERT_TRUE(fsck.waitForFinished(60000));
        EXPECT_EQ(fsck.exitCode(), 0) << fsck.readAllStandardOutput().toStdString();
    }

    // A file put on the image by mtools, as another computer would have written it.
    void copyIn(const QString& local, const QString& onMedium)
    {
        ASSERT_TRUE(
            run(QStringLiteral("mcopy"), {QStringLiteral("-i"), image, local, QStringLiteral("::/") + onMedium}));
    }

    // The bytes of one cluster, and the bytes free, as mtools reads them from the image.
    qint64 clusterBytes()
    {
        const QByteArray boot = fixtures::readFile(image).left(14);
        return qint64(quint8(boot[11]) | quint8(boot[12]) << 8) * quint8(boot[13]);
    }
    qint64 freeBytes()
    {
        QByteArray out;
        EXPECT_TRUE(run(QStringLiteral("mdir"), {QStringLiteral("-i"), image, QStringLiteral("::/")}, &out));
        const QString text = QString::fromUtf8(out);
        const qsizetype at = text.indexOf(QStringLiteral(" bytes free"));
        QString number = text.left(at).section(QLatin1Char('\n'), -1).trimmed();
        number.remove(QLatin1Char(' '));
        return number.toLongLong();
    }

    // Fills the image with one file until clusters clusters are left free.
    void fillLeaving(int clusters)
    {
        const qint64 size = freeBytes() - clusters * clusterBytes();
        ASSERT_GT(size, 0);
        QFile filler(work.path() + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly) && filler.resize(size));
        filler.close();
        copyIn(filler.fileName(), QStringLiteral("FILLER"));
        ASSERT_EQ(freeBytes(), clusters * clusterBytes());
    }

    // An exFAT image of mib MiB on a loop device, for exfat-fuse (root only; a skip outside CI).
    void makeExfat(int mib)
    {
        QStringList missing;
        for (const char* tool : {"mkfs.exfat", "mount.exfat-fuse", "losetup", "umount"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool),
                                               {QStringLiteral("/sbin"), QStringLiteral("/usr/sbin"),
                                                QStringLiteral("/bin"), QStringLiteral("/usr/bin")})
                    .isEmpty())
                missing << QString::fromLatin1(tool);
        }
        if (::geteuid() != 0 || !missing.isEmpty()) {
            if (!qEnvironmentVariableIsEmpty("CI"))
                FAIL() << "exFAT needs root and " << missing.join(QLatin1Char(' ')).toStdString() << " in CI";
            GTEST_SKIP() << "exFAT on a loop device needs root (run in CI)";
        }
        image = work.path() + QStringLiteral("/exfat.img");
        mountPoint = work.path() + QStringLiteral("/mnt");
        QDir().mkpath(mountPoint);
        {
            QFile file(image);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(mib) * 1024 * 1024));
        }
        ASSERT_TRUE(run(QStringLiteral("mkfs.exfat"), {image}));
        QByteArray device;
        ASSERT_TRUE(run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image}, &device));
        exfatLoop = QString::fromLatin1(device.trimmed());
    }
    bool attachExfat() { return run(QStringLiteral("mount.exfat-fuse"), {exfatLoop, mountPoint}); }
    bool detachExfat() { return run(QStringLiteral("umount"), {mountPoint}); }
    void dropExfat()
    {
        if (!exfatLoop.isEmpty())
            run(QStringLiteral("losetup"), {QStringLiteral("-d"), exfatLoop});
        exfatLoop.clear();
    }
    // The names in use in an exFAT folder, in directory order, read from the image itself.
    QStringList exfatEntries(const QString& folder)
    {
        QStringList live;
        const auto onMedium = platform::fs::readExfatFolder(image, folder);
        EXPECT_TRUE(onMedium.has_value());
        for (const auto& entry : onMedium.value_or(std::vector<platform::fs::ExfatEntry>{}))
            if (entry.inUse)
                live << entry.name;
        return live;
    }

    QString exfatLoop;
    QTemporaryDir work;
    QString image;
    QString mountPoint;
    bool mounted = false;
};
