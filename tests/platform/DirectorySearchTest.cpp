#include "platform/fs/DirectorySearch.h"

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
    QFile::link(at(QStringLiteral("gone")), at(QStringLiteral("dangling.mp3")));

    QStringList expected;
    for (const QString& name : rawOrder(dir.path())) {
        if (name.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive))
            expected << name;
    }
    ASSERT_EQ(expected.size(), 7);
    EXPECT_EQ(platform::fs::findEntries(dir.path(), QStringLiteral(".mp3")), expected);
    EXPECT_EQ(platform::fs::findEntries(dir.path() + QLatin1Char('/'), QStringLiteral(".mp3")), expected);
    EXPECT_TRUE(platform::fs::findEntries(at(QStringLiteral("missing")), QStringLiteral(".mp3")).isEmpty());
    EXPECT_TRUE(platform::fs::findEntries(QString(), QStringLiteral(".mp3")).isEmpty());
}

TEST_F(DirectorySearch, DeletingNeverFollowsALink)
{
    const QString kept = fixtures::writeFile(outside.path(), QStringLiteral("keep.mp3"), "precious");
    const QString folder = at(QStringLiteral("folder.mp3"));
    QDir().mkpath(folder + QStringLiteral("/deep/er"));
    fixtures::writeFile(folder + QStringLiteral("/deep/er"), QStringLiteral("x.mp3"), "x");
    QFile::link(outside.path(), folder + QStringLiteral("/outside"));
    QFile::link(outside.path(), at(QStringLiteral("link.mp3")));

    EXPECT_FALSE(platform::fs::deleteFile(folder)) << "a single delete leaves a folder";
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(platform::fs::deleteFile(at(QStringLiteral("link.mp3"))));
    EXPECT_TRUE(platform::fs::deleteTree(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(fixtures::readFile(kept), QByteArray("precious"));
    EXPECT_TRUE(QDir(outside.path()).exists());
    EXPECT_FALSE(platform::fs::deleteTree(at(QStringLiteral("gone.mp3"))));
}

} // namespace
