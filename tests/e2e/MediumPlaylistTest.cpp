// The playlist left beside the songs on a real FAT medium: written after a transfer and after an
// update, read back from the image by mtools, and the file system still clean.
#include <QFile>
#include <QStatusBar>

#include "e2e/FatMedium.h"

namespace {

class MediumPlaylist : public FatMedium {
protected:
    QByteArray onMedium(const QString& path)
    {
        QByteArray out;
        EXPECT_TRUE(run(QStringLiteral("mtype"), {QStringLiteral("-i"), image, QStringLiteral("::/") + path}, &out));
        return out;
    }
};

TEST_F(MediumPlaylist, ATransferAndAnUpdateLeaveThePlaylistOfTheSongsInListOrder)
{
    makeImage(40000);
    ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
    // An old playlist, longer than the new one, is replaced.
    copyIn(fixtures::writeFile(work.path(), QStringLiteral("old.m3u"), QByteArray(9000, 'x')),
           QStringLiteral("MUSIC/MUSIC.m3u"));
    mount();
    form->settings().isWritePlaylist = true;
    const QStringList first = {QStringLiteral("Zulu.mp3"), QStringLiteral("Alpha one.mp3"), QStringLiteral("Gone.mp3"),
                               QStringLiteral("Mike.mp3")};
    for (const QString& name : first)
        song(name, 3000 + name.size());
    listAndAim(first);
    QFile::remove(music.path() + QStringLiteral("/Gone.mp3")); // its source vanished: not on the medium
    trigger("T2");
    const QString said = form->statusBar()->currentMessage();
    EXPECT_TRUE(said.endsWith(QStringLiteral("プレイリスト MUSIC.m3u を書きました。"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("転送先にありません"))) << said.toStdString();

    // The list changed: Mike first, Zulu gone, a new song last; the update deletes Zulu on the user's word.
    song(QStringLiteral("November.mp3"), 5000);
    const QStringList changed = {QStringLiteral("Mike.mp3"), QStringLiteral("Alpha one.mp3"),
                                 QStringLiteral("November.mp3")};
    listAndAim(changed);
    dialogs.answerMessage(platform::ui::ModalResult::Yes);
    trigger("N16");
    const QString question = dialogs.asked().back().message.text;
    EXPECT_FALSE(question.contains(QStringLiteral("MUSIC.m3u"))) << "the playlist is no song to delete";
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル3個は、転送先ですべてリストの順に並んでいます。プレイリスト MUSIC.m3u "
                             "を書きました。"));
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(onMedium(QStringLiteral("MUSIC/MUSIC.m3u")),
              QStringLiteral("#EXTM3U\r\nMike.mp3\r\nAlpha one.mp3\r\nNovember.mp3\r\n").toUtf8());
    EXPECT_EQ(entries(QStringLiteral("MUSIC")), changed + QStringList{QStringLiteral("MUSIC.m3u")})
        << "the songs in list order, the playlist after them, nothing beside it";
    expectClean();
}

TEST_F(MediumPlaylist, OffItWritesNothing)
{
    makeImage(40000);
    ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
    mount();
    song(QStringLiteral("Only.mp3"), 2000);
    listAndAim({QStringLiteral("Only.mp3")});
    trigger("T2");
    EXPECT_FALSE(form->statusBar()->currentMessage().contains(QStringLiteral("プレイリスト")));
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(entries(QStringLiteral("MUSIC")), QStringList{QStringLiteral("Only.mp3")});
}

} // namespace
