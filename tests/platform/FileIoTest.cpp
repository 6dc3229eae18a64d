/*
 * Checks reading and replacing whole files against the real file system, including pipes, links
 * and permission bits. Reading must refuse what is not a regular file. Writing must either put the
 * complete new content in place or report false and leave the old file, with no stray file beside
 * it. The tests therefore look at the return value, the bytes on disk and the folder's entries
 * together.
 */
#include "platform/fs/FileIo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/Fixtures.h"
#include "support/QtPrinters.h"

namespace {

class FileIo : public ::testing::Test {
protected:
    QString at(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QStringList entries() const
    {
        // Hidden entries count too, so a left-over temporary file whose name starts with a dot is
        // seen.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

TEST_F(FileIo, OnlyRegularFilesAreOpenedAndNothingBlocks)
{
    const QString fifo = at(QStringLiteral("pipe.mp3"));
    // A plain blocking open of a pipe for reading waits until a writer comes; the test would hang
    // here if the code did that.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    EXPECT_EQ(platform::fs::openForReading(fifo), -1) << "a pipe without a writer is refused, not waited on";
    EXPECT_FALSE(platform::fs::readWholeFile(fifo));
    EXPECT_EQ(platform::fs::openForReading(dir.path()), -1);
    EXPECT_EQ(platform::fs::openForReading(QStringLiteral("/dev/null")), -1);
    EXPECT_EQ(platform::fs::openForReading(QString()), -1);
    EXPECT_FALSE(platform::fs::readWholeFile(at(QStringLiteral("missing"))));
    const QByteArray big(200000, 'x');
    EXPECT_EQ(platform::fs::readWholeFile(fixtures::writeFile(dir.path(), QStringLiteral("f"), big)), big);
}

TEST_F(FileIo, ReplacingWritesTheWholeFileAndKeepsItsPermissions)
{
    const QString path = fixtures::writeFile(dir.path(), QStringLiteral("list.mpl"), "old");
    // 0640 is neither the 0600 of a typical temporary file nor the usual 0644 of a new one, so it
    // survives only if the mode is carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(platform::fs::writeFileContents(path, "new content"));
    EXPECT_EQ(fixtures::readFile(path), QByteArray("new content"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type bits from st_mode and keeps the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("list.mpl")}) << "no temporary file is left";

    // Empty content is a valid write: the file must appear with 0 bytes.
    ASSERT_TRUE(platform::fs::writeFileContents(at(QStringLiteral("fresh.mpl")), QByteArray()));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("fresh.mpl"))));
    EXPECT_EQ(QFileInfo(at(QStringLiteral("fresh.mpl"))).size(), 0);
}

TEST_F(FileIo, AFailedReplaceLeavesTheOldFile)
{
    const QString readOnly = fixtures::writeFile(dir.path(), QStringLiteral("ro.mpl"), "keep me");
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    // Renaming a new file over this one needs write permission on the folder alone, so the 0444 of
    // the file has to be respected separately.
    EXPECT_FALSE(platform::fs::writeFileContents(readOnly, "lost"));
    EXPECT_EQ(fixtures::readFile(readOnly), QByteArray("keep me"));

    EXPECT_FALSE(platform::fs::writeFileContents(at(QStringLiteral("no/such/folder.mpl")), "x"));
    EXPECT_FALSE(platform::fs::writeFileContents(dir.path(), "x")) << "a folder is no file";
    EXPECT_FALSE(platform::fs::writeFileContents(QString(), "x"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("ro.mpl")});
}

TEST_F(FileIo, ALinkKeepsPointingAtItsFile)
{
    const QString real = fixtures::writeFile(dir.path(), QStringLiteral("real.mpl"), "old");
    const QString link = at(QStringLiteral("link.mpl"));
    ASSERT_TRUE(QFile::link(real, link));
    // Without the third argument the write goes through the link; a rename onto the link's own
    // path would turn it into a regular file.
    ASSERT_TRUE(platform::fs::writeFileContents(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fixtures::readFile(real), QByteArray("new"));

    // Where the program chose the place itself, a link in the way is refused, whatever it leads to.
    const QString missing = at(QStringLiteral("dangling.inf"));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("nowhere")), missing));
    for (const QString& path : {link, missing})
        EXPECT_FALSE(platform::fs::writeFileContents(path, "autorun", platform::fs::AtALink::Refuse))
            << path.toStdString();
    EXPECT_EQ(fixtures::readFile(real), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("nowhere")))) << "nothing is created through a dangling link";
}

TEST_F(FileIo, AWritableFileInAFolderThatIsNotIsRewrittenInPlace)
{
    // The old content has 20 bytes and the new one 3, so a rewrite that did not shorten the file
    // would leave 17 old bytes behind.
    const QString path = fixtures::writeFile(dir.path(), QStringLiteral("list.mpl"), "a longer old content");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    // Folder permissions do not hold root back: the write runs as another user then.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it. Exit
        // code 2 means the switch failed, 1 that the write did. _exit leaves the child without
        // running the test program's exit handlers.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        ::_exit(platform::fs::writeFileContents(path, "new") ? 0 : 1);
    }
    // The child must have ended before the folder becomes writable again, and that happens before
    // any check, so a failing one cannot leave a folder that resists cleaning up.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fixtures::readFile(path), QByteArray("new"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("list.mpl")});
}

} // namespace
