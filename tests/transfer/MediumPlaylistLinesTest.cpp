// The lines of the playlist left beside the songs: every song's name reads back as that song,
// whatever it starts with.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/Fixtures.h"
#include "tracklist/playlists/Playlist.h"
#include "transfer/medium/MediumPlaylist.h"

namespace {

// Writes a folder's playlist from six awkward file names, compares the file byte for byte, then
// parses those same bytes and resolves each entry back to a file name, so writer and reader are
// held to one format.
TEST(MediumPlaylistLines, ANameAReaderWouldTakeForACommentOrTrimIsWrittenAsAPath)
{
    QTemporaryDir medium;
    ASSERT_TRUE(medium.isValid());
    const QString folder = medium.path() + QStringLiteral("/MUSIC");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Four names start with #, a space or a tab and need the ./ prefix; "plain #1.mp3" has its #
    // further in and 春.mp3 starts with neither, so both stay bare.
    const QStringList names{QStringLiteral("#hash start.mp3"), QStringLiteral("  spaced  .mp3"),
                            QStringLiteral("\tTab.mp3"),       QStringLiteral("plain #1.mp3"),
                            QStringLiteral("春.mp3"),          QStringLiteral("#EXTINF.mp3")};
    for (const QString& name : names)
        fixtures::writeMp3(folder, name, 100);
    ASSERT_TRUE(writeMediumPlaylist(folder, names));

    const QString playlist = folder + QStringLiteral("/MUSIC.m3u");
    const QByteArray bytes = fixtures::readFile(playlist);
    EXPECT_EQ(bytes, QByteArray("#EXTM3U\r\n./#hash start.mp3\r\n./  spaced  .mp3\r\n./\tTab.mp3\r\nplain #1.mp3\r\n")
                         + QStringLiteral("春.mp3").toUtf8() + "\r\n./#EXTINF.mp3\r\n")
        << "a line of its own for each song, none that starts with # or a space";
    const PlaylistContent read = readPlaylist(bytes, playlist);
    // Stops here on a lost or extra line, since the loop pairs entries with names by index.
    ASSERT_EQ(read.entries.size(), static_cast<size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const auto found = resolvePlaylistEntry(read.entries[static_cast<size_t>(i)], playlist);
        ASSERT_TRUE(found.has_value());
        // Only the last path part is compared: "./#hash start.mp3" must give "#hash start.mp3",
        // its prefix gone.
        EXPECT_EQ(QFileInfo(*found).fileName(), names[i]);
    }
}

} // namespace
