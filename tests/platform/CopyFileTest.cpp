/*
 * Copies real files in temporary folders and checks what is on disk afterwards: the bytes, the
 * modification time, and what a failure leaves behind. copyWithoutOverwrite answers with true or
 * false and refuses a target that exists. copyUnflushed splits the work, returning an object whose
 * flush() is a step of its own, or null on failure. removeIfSameFile deletes a name only while it
 * still leads to the given device and inode. Every test makes its own folder, so none depends on
 * another.
 */
#include "platform/fs/CopyFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/Fixtures.h"

using platform::fs::copyWithoutOverwrite;

TEST(CopyFile, CopiesTheBytesAndKeepsTheModificationTime)
{
    QTemporaryDir dir;
    // The odd 17 bytes beyond 3 MiB leave a partial block at the end, so a copy that handles only
    // full blocks comes out short. The bytes count up in sevens and wrap at 256 (0, 7, 14 and so
    // on), so they are not all alike.
    QByteArray big(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    const QString source = fixtures::writeFile(dir.path(), QStringLiteral("s.mp3"), big);
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // A time far in the past and in whole seconds: a copy stamped with the present cannot match
    // it, and coarse file system timestamps do not round it.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1000000000);
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    const QString target = dir.path() + QStringLiteral("/曲 t.mp3");
    EXPECT_TRUE(copyWithoutOverwrite(source, target));
    EXPECT_EQ(fixtures::readFile(target), big);
    EXPECT_EQ(QFileInfo(target).lastModified(), when);
}

TEST(CopyFile, AcrossFileSystemsTheReadWriteLoopTakesOver)
{
    QTemporaryDir dir;
    const QString source = fixtures::writeFile(dir.path(), QStringLiteral("s.mp3"), QByteArray(100000, 'q'));
    struct stat a {
    }, b{};
    // Equal device numbers mean one file system, where the case under test would not arise, so the
    // test is skipped and not counted as passed. The comparison comes last because both structures
    // are filled only once their stat calls succeed.
    if (::stat("/dev/shm", &b) != 0 || ::stat(QFile::encodeName(dir.path()).constData(), &a) != 0
        || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    QTemporaryDir shm(QStringLiteral("/dev/shm/norva-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    const QString target = shm.path() + QStringLiteral("/t.mp3");
    EXPECT_TRUE(copyWithoutOverwrite(source, target));
    EXPECT_EQ(fixtures::readFile(target), QByteArray(100000, 'q'));
}

TEST(CopyFile, FailuresLeaveNothingBehindAndTouchNothing)
{
    QTemporaryDir dir;
    const QString source = fixtures::writeFile(dir.path(), QStringLiteral("s.mp3"), "new");
    const QString existing = fixtures::writeFile(dir.path(), QStringLiteral("e.mp3"), "old");
    EXPECT_FALSE(copyWithoutOverwrite(source, existing));
    EXPECT_EQ(fixtures::readFile(existing), QByteArray("old"));

    EXPECT_FALSE(
        copyWithoutOverwrite(dir.path() + QStringLiteral("/missing.mp3"), dir.path() + QStringLiteral("/t1.mp3")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/t1.mp3")));

    // A folder as the source. On Linux a folder can be opened for reading, so a successful open
    // alone does not prove that there is a file to copy.
    EXPECT_FALSE(copyWithoutOverwrite(dir.path(), dir.path() + QStringLiteral("/t2.mp3")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/t2.mp3")));

    EXPECT_FALSE(copyWithoutOverwrite(source, dir.path() + QStringLiteral("/no/such/t3.mp3")));

    // A listed file replaced by a named pipe fails at once instead of waiting for a writer.
    const QString pipe = dir.path() + QStringLiteral("/pipe.mp3");
    // Opening a pipe for plain reading blocks until a writer appears, so if this behaviour were
    // lost the test would hang here and not fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    EXPECT_FALSE(copyWithoutOverwrite(pipe, dir.path() + QStringLiteral("/t4.mp3")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/t4.mp3")));

    // A dangling symbolic link at the target is not followed to create a file elsewhere.
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/elsewhere.mp3"), dir.path() + QStringLiteral("/link.mp3")));
    // An existence check that follows links reports a dangling link as absent, so looking first
    // and then creating would not be enough to refuse this target.
    EXPECT_FALSE(copyWithoutOverwrite(source, dir.path() + QStringLiteral("/link.mp3")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/elsewhere.mp3")));
}

TEST(CopyFile, AnUnflushedCopyIsWholeAndItsFlushReportsIt)
{
    QTemporaryDir dir;
    const QByteArray content(300000, 'q');
    const QString source = fixtures::writeFile(dir.path(), QStringLiteral("s.mp3"), content);
    auto pending = platform::fs::copyUnflushed(source, dir.path() + QStringLiteral("/t.mp3"));
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(fixtures::readFile(dir.path() + QStringLiteral("/t.mp3")), content) << "the entry and data exist";
    EXPECT_TRUE(pending->flush());
    EXPECT_TRUE(pending->flush()) << "a second flush reports the first";
    // Asked while the first pending object is still alive and already flushed; the file on disk is
    // what makes this null.
    EXPECT_EQ(platform::fs::copyUnflushed(source, dir.path() + QStringLiteral("/t.mp3")), nullptr)
        << "never over an existing file";
    {
        // Goes out of scope without flush() being called, which must not cost the file.
        auto dropped = platform::fs::copyUnflushed(source, dir.path() + QStringLiteral("/u.mp3"));
        ASSERT_NE(dropped, nullptr);
    }
    EXPECT_EQ(fixtures::readFile(dir.path() + QStringLiteral("/u.mp3")), content) << "dropping flushes, keeps the file";
}

TEST(CopyFile, AFailedCopyRemovesOnlyTheFileItMade)
{
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/a.mp3");
    fixtures::writeFile(dir.path(), QStringLiteral("a.mp3"), "first");
    // Device and inode together identify a file, since inode numbers are unique only within one
    // file system.
    struct stat first {};
    ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &first), 0);
    // The name now belongs to another file, as when a neighbouring row of the same name was copied
    // (the first file is kept alive under another name, so its inode cannot be handed out again).
    ASSERT_EQ(::link(QFile::encodeName(name).constData(),
                     QFile::encodeName(dir.path() + QStringLiteral("/kept")).constData()),
              0);
    const QString other = fixtures::writeFile(dir.path(), QStringLiteral("other"), "second");
    // rename replaces the target in one step: the name now leads to the inode of "second", while
    // the first file lives on as "kept".
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(name).constData()), 0);
    struct stat second {};
    ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &second), 0);

    // The old identity no longer matches, so nothing is removed; the same call with the current
    // identity then deletes the name.
    EXPECT_FALSE(platform::fs::removeIfSameFile(QFile::encodeName(name), first.st_dev, first.st_ino));
    EXPECT_EQ(fixtures::readFile(name), QByteArray("second"));
    EXPECT_TRUE(platform::fs::removeIfSameFile(QFile::encodeName(name), second.st_dev, second.st_ino));
    EXPECT_FALSE(QFile::exists(name));
}
