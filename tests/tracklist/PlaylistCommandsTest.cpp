// Playlists through the window: loaded by the menu, a drop and the command line; the list saved as
// one; and the option that leaves one in the destination.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>

#include "options/UOption.h"
#include "support/WindowFixture.h"

namespace {

// Starts the window with three songs in the music folder: a plain name, one with a space and a
// number sign, and one outside ASCII. A playlist has to carry all three unchanged.
class PlaylistCommands : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
        a = song(QStringLiteral("a.mp3"));
        b = song(QStringLiteral("b #1.mp3"));
        c = song(QStringLiteral("c 春.mp3"));
    }
    QString file(const QString& name) const { return music.path() + QLatin1Char('/') + name; }
    // Writes beside the songs, so a bare name in the playlist is looked up in the folder where the
    // songs are.
    QString playlist(const QString& name, const QByteArray& bytes)
    {
        return fixtures::writeFile(music.path(), name, bytes);
    }
    // Loads the playlist through the menu, answering the boxes that the load shows with OK.
    void loadByMenu(const QString& path, int boxes = 0)
    {
        // The answers are queued before the command is triggered, because the dialogs come up
        // while trigger is still running.
        dialogs.answerOpenFiles(QStringList{path});
        for (int i = 0; i < boxes; ++i)
            dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("R2");
    }
    QString status() const { return form->statusBar()->currentMessage(); }
    // The rows, the list name and the title: what a refused load must leave as it was.
    QStringList state() const { return paths() << form->trackList().listFileName() << form->windowTitle(); }

    QString a, b, c;
};

TEST_F(PlaylistCommands, TheMenuLoadsAPlaylistInItsOrderAndNamesWhatItCannotAdd)
{
    // This row is there to be replaced: loading a playlist starts a new list and does not append
    // to the old one.
    form->trackList().AddFile(a);
    // Mixes a relative name, a remote address, an absolute path and another relative name. The
    // three songs must keep this order although an entry between them is dropped.
    QByteArray bytes = "#EXTM3U\r\nc 春.mp3\r\nhttp://example.org/x.mp3\r\n" + a.toUtf8() + "\r\nb #1.mp3\r\n";
    // With the remote address these make 17 entries that cannot be added. The box names fifteen,
    // the address and missing 0 to missing 13, and counts the other two.
    for (int i = 0; i < 16; ++i)
        bytes += "missing " + QByteArray::number(i) + ".mp3\r\n";
    const QString mix = playlist(QStringLiteral("mix.m3u8"), bytes);
    loadByMenu(mix, 1);

    EXPECT_EQ(paths(), (QStringList{c, a, b}));
    EXPECT_EQ(form->Rows->title(0), QStringLiteral("Title")) << "rows as added files have them";
    EXPECT_EQ(form->trackList().listFileName(), mix);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - mix"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("3曲を"))) << status().toStdString();
    const auto& asked = dialogs.asked();
    // The file dialog comes first and the message box second. An ASSERT is used because the lines
    // below index both.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].file.title, QStringLiteral("プレイリストを読み込む"));
    EXPECT_EQ(asked[0].file.filter, QStringLiteral("プレイリスト (*.m3u *.m3u8 *.pls *.xspf)|*.m3u;*.m3u8;*.pls;*.xspf|"
                                                   "すべてのファイル (*)|*"));
    const QString box = asked[1].message.text;
    EXPECT_TRUE(box.contains(QStringLiteral("http://example.org/x.mp3"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("missing 13.mp3")));
    EXPECT_FALSE(box.contains(QStringLiteral("missing 14.mp3"))) << "fifteen named, then how many more";
    EXPECT_TRUE(box.contains(QStringLiteral("ほか2個")));

    // Every entry added: no box.
    loadByMenu(playlist(QStringLiteral("all.pls"), "[playlist]\nFile2=" + b.toUtf8() + "\nFile1=a.mp3\n"));
    // File2 stands before File1 in the playlist, but the rows follow the numbers.
    EXPECT_EQ(paths(), (QStringList{a, b}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - all"));
}

TEST_F(PlaylistCommands, WhatIsNoPlaylistLeavesTheListAsItWas)
{
    form->trackList().AddFile(b);
    const QStringList before = state();
    for (const QString& name : {QStringLiteral("song.m3u8"), QStringLiteral("song.m3u"), QStringLiteral("song.pls"),
                                QStringLiteral("song.xspf")}) {
        SCOPED_TRACE(name.toStdString());
        // The bytes are those of a real song under a playlist's name, so the extension alone would
        // let it pass; the content has to refuse it.
        const QString fake = playlist(name, fixtures::readFile(a));
        loadByMenu(fake, 1);
        // The refusal has to come before the old rows are cleared, or the list would be lost.
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(dialogs.asked().back().message.text.contains(fake));
        EXPECT_EQ(dialogs.asked().back().message.caption, QStringLiteral("エラー"));
    }
    // A file that is not there, named on the command line.
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    // Goes straight to OpenFiles, without a file dialog, so one queued answer is enough here.
    form->OpenFiles({file(QStringLiteral("gone.m3u"))});
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(dialogs.asked().back().message.text.contains(file(QStringLiteral("gone.m3u"))));
}

TEST_F(PlaylistCommands, APlaylistOfNothingAddableLeavesTheListAsItWas)
{
    // A hand-made list, never saved: a playlist of which nothing can be added must not wipe it.
    form->trackList().AddFile(a);
    form->trackList().AddFile(c);
    // Two rows are held to the list's name and title as well, so a load that cleared any of them
    // before giving up would show.
    const QStringList before = state();
    // Each playlist but the empty one is well formed and has entries, yet none leads to a song
    // here: remote addresses, missing files, Windows paths with a drive letter. The empty file
    // counts as a playlist too and is refused with the same message.
    const struct {
        const char* name;
        QByteArray bytes;
        // An entry the box has to mention; null for the empty playlist, which has none to name.
        const char* named;
    } cases[] = {
        {"far.xspf",
         "<playlist xmlns=\"http://xspf.org/ns/0/\"><trackList><track><location>"
         "https://example.org/a.mp3</location></track></trackList></playlist>",
         "https://example.org/a.mp3"},
        {"gone.m3u8", "#EXTM3U\r\nmissing 1.mp3\r\nmissing 2.mp3\r\n", "missing 2.mp3"},
        {"windows.m3u", "C:\\Music\\a.mp3\r\nD:\\b.mp3\r\n", "D:\\b.mp3"},
        {"empty.m3u", "", nullptr},
        {"streams.pls", "[playlist]\nFile1=http://radio.example.org/live\nNumberOfEntries=1\n",
         "http://radio.example.org/live"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // The record of dialogs grows over all the cases, so each one compares against the count
        // it started from.
        const auto askedBefore = dialogs.asked().size();
        loadByMenu(playlist(QString::fromUtf8(one.name), one.bytes), 1);
        EXPECT_EQ(state(), before);
        ASSERT_EQ(dialogs.asked().size(), askedBefore + 2) << "the file dialog, then one box";
        const QString box = dialogs.asked().back().message.text;
        EXPECT_TRUE(box.contains(QStringLiteral("リストはそのままです"))) << box.toStdString();
        if (one.named) {
            EXPECT_TRUE(box.contains(QString::fromUtf8(one.named))) << box.toStdString();
        }
    }
    // Dropped with a song beside it: the refused playlist ends the drop, as one that cannot be read does.
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    // The song b could be added, but it must not be: the state stays as it was even though b comes
    // after the playlist.
    form->WMDropFiles({file(QStringLiteral("gone.m3u8")), b});
    EXPECT_EQ(state(), before);
}

TEST_F(PlaylistCommands, DropsAndTheCommandLineTakeOnePlaylistAndAddTheSongsAfterIt)
{
    // The upper-case extension has to be recognised as well.
    const QString first = playlist(QStringLiteral("first.M3U"), "c 春.mp3\r\na.mp3\r\n");
    const QString second = playlist(QStringLiteral("second.m3u8"), "b #1.mp3\r\n");
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    // The song b is dropped ahead of the playlist, yet it ends up last: the playlist replaces the
    // rows first, and then the songs are added to it. Of the two playlists the first is loaded and
    // the second is named in the box.
    form->WMDropFiles({b, first, second, file(QStringLiteral("old.mpl"))});
    EXPECT_EQ(paths(), (QStringList{c, a, b}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - first"));
    EXPECT_TRUE(dialogs.asked().back().message.text.contains(second));
    EXPECT_FALSE(dialogs.asked().back().message.text.contains(first));

    // A relative name, as a shell passes it.
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back right after the call and
    // before any check.
    QDir::setCurrent(music.path());
    form->OpenFiles({QStringLiteral("second.m3u8")});
    QDir::setCurrent(previous);
    EXPECT_EQ(paths(), QStringList{b});
    // The relative name has been made absolute, so the list's name stays valid after the current
    // folder changes back.
    EXPECT_EQ(form->trackList().listFileName(), second);
}

TEST_F(PlaylistCommands, SavedAsM3u8ItLoadsBackTheSameRows)
{
    // A name that starts with '#' is written as the absolute path it is, never as a comment.
    const QString hash = song(QStringLiteral("#hash.mp3"));
    // Out of alphabetical order and with one song twice, so a save that sorted or dropped
    // duplicates would fail.
    for (const QString& path : {c, a, hash, b, a})
        form->trackList().AddFile(path);
    const QString listName = form->trackList().listFileName();
    // The old file is longer than the new playlist; writing over it without cutting it off would
    // leave a tail of x.
    fixtures::writeFile(music.path(), QStringLiteral("mix.m3u8"), QByteArray(5000, 'x'));
    // The answer has no extension; the file checked below shows that m3u8 is added to it.
    dialogs.answerSaveFile(file(QStringLiteral("mix")));
    trigger("S2");
    const auto& asked = dialogs.asked().back().file;
    EXPECT_EQ(asked.title, QStringLiteral("プレイリストとして保存"));
    EXPECT_EQ(asked.filter, QStringLiteral("M3U8 プレイリスト (*.m3u8)|*.m3u8|M3U プレイリスト (*.m3u)|*.m3u"));
    EXPECT_EQ(asked.fileName, QStringLiteral("新規.m3u8"));
    // One absolute path to a line, each line ended by CR LF, the last one too.
    const QByteArray expected =
        "#EXTM3U\r\n" + (QStringList{c, a, hash, b, a}.join(QStringLiteral("\r\n"))).toUtf8() + "\r\n";
    EXPECT_EQ(fixtures::readFile(file(QStringLiteral("mix.m3u8"))), expected) << "the longer old file replaced";
    EXPECT_EQ(form->trackList().listFileName(), listName) << "the list keeps its own name";
    // Hidden files are listed as well, so a temporary file left over from the save would be found.
    EXPECT_EQ(QDir(music.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("mix")),
              QStringList{QStringLiteral("mix.m3u8")})
        << "nothing beside it";

    trigger("C1");
    // No box is expected: each written path, the one with the number sign in its file name
    // included, has to be found again.
    loadByMenu(file(QStringLiteral("mix.m3u8")));
    EXPECT_EQ(paths(), (QStringList{c, a, hash, b, a}));

    // The list file's save proposes the playlist's name as a list, and never writes over one.
    dialogs.answerSaveFile(file(QStringLiteral("mix.m3u8")));
    // The answer names the playlist itself. The list's own extension is added behind it, which
    // gives mix.m3u8.mpl and leaves the playlist untouched.
    trigger("S1");
    EXPECT_EQ(dialogs.asked().back().file.fileName, QStringLiteral("mix.mpl"));
    EXPECT_EQ(fixtures::readFile(file(QStringLiteral("mix.m3u8"))), expected);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("mix.m3u8.mpl"))));
}

// An M3U playlist has one entry to a line, so such a path would read back as two broken entries.
// The whole save is refused, not just that row.
TEST_F(PlaylistCommands, APathWithALineBreakIsNeverWritten)
{
    const QString broken = song(QStringLiteral("two\nlines.mp3"));
    form->trackList().AddFile(a);
    form->trackList().AddFile(broken);
    const QByteArray old = "#EXTM3U\r\nold\r\n";
    fixtures::writeFile(music.path(), QStringLiteral("keep.m3u"), old);
    dialogs.answerSaveFile(file(QStringLiteral("keep.m3u")));
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("S2");
    // The refusal comes before the target is touched: an existing file keeps its content, and the
    // second save below creates none.
    EXPECT_EQ(fixtures::readFile(file(QStringLiteral("keep.m3u"))), old);
    // The box shows the line break as a space, so the name stays on one line.
    EXPECT_TRUE(dialogs.asked().back().message.text.contains(QStringLiteral("two lines.mp3")));
    dialogs.answerSaveFile(file(QStringLiteral("new.m3u8")));
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("S2");
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("new.m3u8"))));
}

TEST_F(PlaylistCommands, TheOptionIsOffUntilCheckedAndKeptUnderItsOwnKey)
{
    EXPECT_FALSE(form->settings().isWritePlaylist);
    // The handler is set before the trigger and runs while the option dialog is open. It sees the
    // box unchecked, checks it and confirms with the button.
    dialogs.answerDialog(QStringLiteral("OptionBox"), [](QDialog& dialog) {
        auto& box = static_cast<TOptionBox&>(dialog);
        EXPECT_FALSE(box.CheckBox4->isChecked());
        EXPECT_TRUE(box.CheckBox4->text().startsWith(QStringLiteral("転送先にプレイリストを書く")));
        box.CheckBox4->setChecked(true);
        box.Button1->click();
    });
    trigger("O2");
    EXPECT_TRUE(form->settings().isWritePlaylist);
    // The settings file is checked after the window has closed, which is when the option has to be
    // in it.
    ASSERT_TRUE(form->close());
    // Pins the place of the key as well, directly after isAutoTool, along with the CR LF line
    // ends.
    EXPECT_TRUE(fixtures::readFile(home->settingsFile()).contains("isAutoTool=0\r\nisWritePlaylist=1\r\n"));
}

} // namespace

namespace {

// Kept apart from the fixture above, whose SetUp starts the window before a test body could write
// a settings file.
class PlaylistOption : public WindowTest {};

// Garbage reads as off; a key already in the file stays there, written as the option now is.
TEST_F(PlaylistOption, GarbageReadsAsOffAndAKeyInTheFileIsKept)
{
    // Has to be written before start, as the setting is checked right after it.
    fixtures::writeFile(home->path(), QStringLiteral("norva.ini"), "[Option]\r\nisWritePlaylist=yes please\r\n");
    start();
    EXPECT_FALSE(form->settings().isWritePlaylist);
    ASSERT_TRUE(form->close());
    EXPECT_TRUE(fixtures::readFile(home->settingsFile()).contains("isWritePlaylist=0\r\n"));
}

} // namespace
