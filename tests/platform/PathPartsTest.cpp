/*
 * Checks the splitting and joining of paths as pure text; the paths need not exist. The table runs
 * each path through the five extract functions, whose results fit together: folder plus name gives
 * the path again, and base plus extension gives the name.
 */
#include "platform/fs/PathParts.h"

#include <gtest/gtest.h>

using namespace platform::fs;

TEST(PathParts, SplitsAtTheLastSlashAndTheLastDotOfTheName)
{
    // A dot counts only after the last slash, so /a.b/c has no extension. The dir column is the
    // folder without its final slash, except for /song, where the root stays a slash. A path
    // without a slash has neither.
    const struct {
        const char* path;
        const char* name;
        const char* ext;
        const char* folder;
        const char* dir;
        const char* base;
    } cases[] = {
        {"/music/song.mp3", "song.mp3", ".mp3", "/music/", "/music", "song"},
        {"/a.b/c", "c", "", "/a.b/", "/a.b", "c"},
        {"/x/My.List.mpl", "My.List.mpl", ".mpl", "/x/", "/x", "My.List"},
        {"/song", "song", "", "/", "/", "song"},
        {"song.mp3.txt", "song.mp3.txt", ".txt", "", "", "song.mp3"},
        {"/folder/", "", "", "/folder/", "/folder", ""},
        {"/music/新規.mpl", "新規.mpl", ".mpl", "/music/", "/music", "新規"},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(extractFileName(path), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(extractFileExt(path), QString::fromUtf8(c.ext)) << c.path;
        EXPECT_EQ(extractFilePath(path), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(extractFileDir(path), QString::fromUtf8(c.dir)) << c.path;
        EXPECT_EQ(extractFileBaseName(path), QString::fromUtf8(c.base)) << c.path;
    }
}

TEST(PathParts, TrailingDelimiterAndExtensionChange)
{
    EXPECT_EQ(includeTrailingPathDelimiter(QStringLiteral("/media/card")), QStringLiteral("/media/card/"));
    EXPECT_EQ(includeTrailingPathDelimiter(QStringLiteral("/media/card/")), QStringLiteral("/media/card/"));
    // An empty folder becomes the root, so a caller that means no folder must test for that first.
    EXPECT_EQ(includeTrailingPathDelimiter(QString()), QStringLiteral("/"));
    EXPECT_EQ(changeFileExt(QStringLiteral("/opt/norva/norva"), QStringLiteral(".ini")),
              QStringLiteral("/opt/norva/norva.ini"));
    // The dot in a.b belongs to the folder and stays; only .bin is exchanged. With no extension,
    // as above, the new one is appended.
    EXPECT_EQ(changeFileExt(QStringLiteral("/opt/a.b/norva.bin"), QStringLiteral(".m3u")),
              QStringLiteral("/opt/a.b/norva.m3u"));
}

TEST(PathParts, PlainFileNamesStayInsideTheirFolder)
{
    // Two leading dots are fine in a longer name; only the exact names . and .. are refused, along
    // with the empty name and any with a slash.
    for (const char* good : {"song.mp3", "..mp3", "a b", "曲.mp3"})
        EXPECT_TRUE(isPlainFileName(QString::fromUtf8(good))) << good;
    for (const char* bad : {"", ".", "..", "a/b.mp3", "/abs.mp3", "../up.mp3"})
        EXPECT_FALSE(isPlainFileName(QString::fromUtf8(bad))) << bad;
}
