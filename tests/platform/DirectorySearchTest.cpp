/*
 * Runs folder listing and deletion on real temporary folders and compares the outcome with what
 * the system itself reports. A test fills the fixture's folder, then calls the functions on it; a
 * second folder outside shows whether a link was followed. Listings are checked as QString names
 * and as raw bytes with an errno value, deletions by their return code and by what is left on
 * disk.
 */
#include "platform/fs/DirectorySearch.h"

#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/Fixtures.h"
#include "support/QtPrinters.h"

namespace {

// What readdir says, unsorted and unfiltered: the order the search must keep.
QStringList rawOrder(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened gives a null dir, which ends the loop at once and yields an
    // empty list.
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr)
        names << QFile::decodeName(entry->d_name);
    if (dir)
        ::closedir(dir);
    return names;
}

class DirectorySearch : public ::testing::Test {
protected:
    QString at(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir dir;
    QTemporaryDir outside;
};

TEST_F(DirectorySearch, EveryKindOfMatchingEntryInTheFileSystemsOrder)
{
    for (const char* name : {"b.mp3", "A.MP3", "c.Mp3", ".hidden.mp3", "notes.txt", "x.mp3.txt", "mp3"})
        fixtures::writeFile(dir.path(), QString::fromLatin1(name), "x");
    QDir().mkdir(at(QStringLiteral("folder.mp3")));
    QFile::link(outside.path(), at(QStringLiteral("link.mp3")));
    // Nothing is ever made at gone, so this link has no target; it must be listed all the same.
    QFile::link(at(QStringLiteral("gone")), at(QStringLiteral("dangling.mp3")));

    QStringList expected;
    for (const QString& name : rawOrder(dir.path())) {
        if (name.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive))
            expected << name;
    }
    // b.mp3, A.MP3, c.Mp3, .hidden.mp3, the folder and the two links make 7; mp3 lacks the dot,
    // and two names end in .txt. Without this check a badly filled folder could still match.
    ASSERT_EQ(expected.size(), 7);
    EXPECT_EQ(platform::fs::findEntries(dir.path(), QStringLiteral(".mp3")), expected);
    EXPECT_EQ(platform::fs::findEntries(dir.path() + QLatin1Char('/'), QStringLiteral(".mp3")), expected);
    EXPECT_TRUE(platform::fs::findEntries(at(QStringLiteral("missing")), QStringLiteral(".mp3")).isEmpty());
    EXPECT_TRUE(platform::fs::findEntries(QString(), QStringLiteral(".mp3")).isEmpty());
    // An empty list from findEntries does not say why it is empty; the error of listEntries does.
    EXPECT_EQ(platform::fs::listEntries(at(QStringLiteral("missing")), QStringLiteral(".mp3")).error, ENOENT);
    EXPECT_EQ(platform::fs::listEntries(at(QStringLiteral("notes.txt")), QStringLiteral(".mp3")).error, ENOTDIR);
    EXPECT_EQ(platform::fs::listEntries(dir.path(), QStringLiteral(".mp3")).error, 0);
}

// A name that is no valid UTF-8 (written on a Japanese Windows machine) comes back byte for byte.
TEST_F(DirectorySearch, NamesAreTheFileSystemsBytes)
{
    // 0x83 cannot begin a UTF-8 character, so a trip through QString could lose it; the path is
    // joined as bytes and opened with fopen.
    const QByteArray cp932 = "\x83\x65\x83\x58\x83\x67.mp3"; // テスト.mp3 in CP932
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + cp932;
    std::FILE* file = std::fopen(path.constData(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    const auto listing = platform::fs::listEntries(dir.path(), QStringLiteral(".mp3"));
    ASSERT_EQ(listing.names, QList<QByteArray>{cp932});
    EXPECT_EQ(platform::fs::deleteFile(QFile::encodeName(dir.path()) + '/' + listing.names.first()), 0);
    EXPECT_TRUE(platform::fs::listEntries(dir.path(), QStringLiteral(".mp3")).names.isEmpty());
}

TEST_F(DirectorySearch, DeletingNeverFollowsALink)
{
    const QString kept = fixtures::writeFile(outside.path(), QStringLiteral("keep.mp3"), "precious");
    const QString folder = at(QStringLiteral("folder.mp3"));
    QDir().mkpath(folder + QStringLiteral("/deep/er"));
    fixtures::writeFile(folder + QStringLiteral("/deep/er"), QStringLiteral("x.mp3"), "x");
    QFile::link(outside.path(), folder + QStringLiteral("/outside"));
    QFile::link(outside.path(), at(QStringLiteral("link.mp3")));

    EXPECT_NE(platform::fs::deleteFile(QFile::encodeName(folder)), 0) << "a single delete leaves a folder";
    EXPECT_TRUE(QDir(folder).exists());
    // The link leads to a folder, yet a single delete succeeds, because the link itself is
    // removed.
    EXPECT_EQ(platform::fs::deleteFile(QFile::encodeName(at(QStringLiteral("link.mp3")))), 0);
    // The tree holds a link to outside, which has to go as a plain entry; descending into it would
    // delete keep.mp3.
    EXPECT_EQ(platform::fs::deleteTree(QFile::encodeName(folder)), 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(fixtures::readFile(kept), QByteArray("precious"));
    EXPECT_TRUE(QDir(outside.path()).exists());
    EXPECT_EQ(platform::fs::deleteTree(QFile::encodeName(at(QStringLiteral("gone.mp3")))), ENOENT);
}

} // namespace
