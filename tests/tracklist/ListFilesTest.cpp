// Clearing, saving, loading and playing lists through the main window's commands.
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include "platform/Application.h"
#include "support/WindowFixture.h"
#include "tracklist/TrackRows.h"

namespace {

// Starts the windows with no settings written, so each test begins with an empty, unnamed list.
class ListFiles : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
    }
    // Only builds a path in the music folder; the file need not exist, which the tests of saving
    // and of failed loads rely on.
    QString list(const QString& name) const { return music.path() + QLatin1Char('/') + name; }
    // Loads file, answering the error boxes that the load raises with OK.
    void load(const QString& file, int errorBoxes = 0)
    {
        // The answers are queued in the order of the questions: the file choice, then one OK per
        // error. errorBoxes has to be exact, since a box too many fails as unexpected and one too
        // few is caught by TearDown as an answer never asked for.
        dialogs.answerOpenFiles(QStringList{file});
        for (int i = 0; i < errorBoxes; ++i)
            dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("ToolButton2");
    }
};

TEST_F(ListFiles, SaveLoadSaveGivesTheSameRowsAndBytes)
{
    // Neither the names nor the order are tidy on purpose: c, a, b would expose a load or save
    // that sorts, and the set includes a Japanese name and an upper-case extension.
    const QStringList songs = {song(QStringLiteral("c 春.mp3")), song(QStringLiteral("a.MP3")),
                               song(QStringLiteral("b.mp3"))};
    for (const QString& path : songs)
        form->trackList().AddFile(path);
    // Chosen without an extension, so the file and the list name must both come out as best.mpl,
    // while the window title shows best alone.
    dialogs.answerSaveFile(list(QStringLiteral("best")));
    trigger("S1");
    const QByteArray saved = fixtures::readFile(list(QStringLiteral("best.mpl")));
    EXPECT_EQ(saved, (songs.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(form->trackList().listFileName(), list(QStringLiteral("best.mpl")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - best"));
    // This reference points into the vector of logged questions and is read only before the next
    // one, which may move the entries.
    const auto& asked = dialogs.asked().back().file;
    EXPECT_EQ(asked.title, QStringLiteral("リストに名前をつけて保存する"));
    EXPECT_EQ(asked.filter, QStringLiteral("リストファイル(*.mpl)|*.mpl"));
    EXPECT_EQ(asked.defaultExt, QStringLiteral("mpl"));
    EXPECT_EQ(asked.initialDir, home->path());
    EXPECT_EQ(asked.fileName, QStringLiteral("新規.mpl"));

    // No answer is queued, so clearing must not ask for confirmation. It also puts the list name
    // back to the default.
    trigger("C1");
    EXPECT_EQ(form->Rows->count(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - 新規"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("MP3ファイル数：0　サイズ合計：0 byte"));

    load(list(QStringLiteral("best.mpl")));
    EXPECT_EQ(paths(), songs);
    EXPECT_EQ(form->Rows->title(0), QStringLiteral("Title")) << "tags are read again";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - best"));
    EXPECT_EQ(dialogs.asked().back().file.title, QStringLiteral("リストを読み込む"));
    EXPECT_EQ(dialogs.asked().back().file.initialDir, home->path())
        << "the folder of the list name, 新規 after clearing";

    // The name already ends in the extension, in capitals, so nothing is appended. The toolbar
    // button has to write the same bytes as the menu command did.
    dialogs.answerSaveFile(list(QStringLiteral("again.MPL")));
    trigger("ToolButton3");
    EXPECT_EQ(fixtures::readFile(list(QStringLiteral("again.MPL"))), saved);
}

TEST_F(ListFiles, AnEmptyListSavesAsNoBytesAndLoadsAsAnEmptyList)
{
    dialogs.answerSaveFile(list(QStringLiteral("empty.mpl")));
    trigger("S1");
    EXPECT_EQ(QFileInfo(list(QStringLiteral("empty.mpl"))).size(), 0);
    // Gives the load a row to remove; loading has to replace the list, not add to it.
    form->trackList().AddFile(song(QStringLiteral("x.mp3")));
    load(list(QStringLiteral("empty.mpl")));
    EXPECT_EQ(form->Rows->count(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - empty"));
}

TEST_F(ListFiles, MissingLinesAreNamedOneByOneAndOtherFilesSkippedSilently)
{
    const QString a = song(QStringLiteral("a.mp3"));
    const QString b = song(QStringLiteral("b.mp3"));
    const QString text = fixtures::writeFile(music.path(), QStringLiteral("notes.txt"), "x");
    const QString gone = music.path() + QStringLiteral("/gone.mp3");
    // Five lines: a song, a blank, a missing song, a text file and another song. The blank and the
    // missing one each raise a box, hence the 2 below; the text file exists but is no MP3, so it
    // is passed over without one.
    fixtures::writeFile(
        music.path(), QStringLiteral("l.mpl"),
        (a + QStringLiteral("\n\n") + gone + QStringLiteral("\n") + text + QStringLiteral("\n") + b).toUtf8());
    load(list(QStringLiteral("l.mpl")), 2);
    EXPECT_EQ(paths(), (QStringList{a, b}));
    // The first question is the file dialog itself, so the two error boxes are entries 1 and 2.
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[1].message.text, QStringLiteral("\nは存在しません。")) << "a blank line names nothing";
    EXPECT_EQ(dialogs.asked()[2].message.text, gone + QStringLiteral("\nは存在しません。"));
    EXPECT_EQ(dialogs.asked()[2].message.caption, QStringLiteral("エラー"));
    EXPECT_EQ(dialogs.asked()[2].message.type, platform::ui::MsgDlgType::Error);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - l"));
}

TEST_F(ListFiles, CancelLeavesEverythingAndAnUnreadableListLeavesAnEmptyNewList)
{
    form->trackList().AddFile(song(QStringLiteral("a.mp3")));
    // Only sets the name; no such file is written. It gives the cancelled dialogs a title they
    // could wrongly change.
    form->trackList().setListFileName(list(QStringLiteral("kept.mpl")));
    dialogs.answerOpenFiles(std::nullopt);
    trigger("R1");
    dialogs.answerSaveFile(std::nullopt);
    trigger("S1");
    EXPECT_EQ(form->Rows->count(), 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - kept"));

    // Unlike a cancel, a chosen file that cannot be opened costs the current list: the rows and
    // the name are already gone when the error appears.
    load(list(QStringLiteral("missing.mpl")), 1);
    EXPECT_EQ(form->Rows->count(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - 新規"));
    EXPECT_EQ(dialogs.asked().back().message.text,
              QStringLiteral("ファイル %1 は開けません.").arg(list(QStringLiteral("missing.mpl"))));
}

TEST_F(ListFiles, AnUnreadableSongStopsTheLoadWithItsHalfRow)
{
    const QString a = song(QStringLiteral("a.mp3"));
    const QString locked = music.path() + QStringLiteral("/locked.mp3");
    // The pipe exists, so it gets past the check for missing files and fails only when its tag is
    // read. That is a different path through the load, with a different message.
    ASSERT_EQ(::mkfifo(QFile::encodeName(locked).constData(), 0644), 0) << "a pipe never opens as a file";
    const QString c = song(QStringLiteral("c.mp3"));
    fixtures::writeFile(music.path(), QStringLiteral("l.mpl"),
                        (QStringList{a, locked, c}.join(QStringLiteral("\r\n"))).toUtf8());
    // One box only: the load ends at the locked file and c.mp3 is never reached.
    load(list(QStringLiteral("l.mpl")), 1);
    EXPECT_EQ(paths(), (QStringList{a, locked}));
    EXPECT_FALSE(form->Rows->hasTag(1)) << "the half-built row stays, without tag";
    EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("ファイル %1 は開けません.").arg(locked));
    // The list name is taken over only by a load that runs to its end, so the title still shows
    // the default.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - 新規"));
}

TEST_F(ListFiles, AFailedSaveKeepsTheOldFileAndTheOldName)
{
    const QString old = fixtures::writeFile(music.path(), QStringLiteral("old.mpl"), "/the/old/list.mp3\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0444), 0);
    form->trackList().AddFile(song(QStringLiteral("a.mp3")));
    // Two ways to fail: a read-only file that exists and a folder that does not. Each round needs
    // two answers, the file choice and the OK for the error.
    for (const QString& target : {old, music.path() + QStringLiteral("/no/such/folder/x.mpl")}) {
        dialogs.answerSaveFile(target);
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("S1");
        EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("ファイル %1 を作成できません.").arg(target));
        EXPECT_EQ(dialogs.asked().back().message.caption, QStringLiteral("ノルヴァ"));
    }
    // The failed save must not have emptied the file before finding that it could not write.
    EXPECT_EQ(fixtures::readFile(old), QByteArray("/the/old/list.mp3\r\n"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ノルヴァ - 新規"));
}

TEST_F(ListFiles, PlayAllWritesThePlaylistBesideTheProgramAndOpensIt)
{
    const QString a = song(QStringLiteral("a.mp3"));
    const QString b = song(QStringLiteral("b.mp3"));
    form->trackList().AddFile(a);
    form->trackList().AddFile(b);
    trigger("ToolButton13");
    // The playlist goes beside the program file, which here is the temporary home folder, and not
    // beside the songs.
    const QString playlist = home->path() + QStringLiteral("/norva.m3u");
    EXPECT_EQ(fixtures::readFile(playlist), (a + QStringLiteral("\r\n") + b + QStringLiteral("\r\n")).toUtf8());
    // The recording shell only notes the call, so no player is started.
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].kind, QStringLiteral("open"));
    EXPECT_EQ(shell.calls[0].target, playlist);

    // A saved list and the playlist share one format, byte for byte.
    dialogs.answerSaveFile(list(QStringLiteral("same.mpl")));
    trigger("S1");
    EXPECT_EQ(fixtures::readFile(list(QStringLiteral("same.mpl"))), fixtures::readFile(playlist));

    trigger("C1");
    // The menu command does the same as the toolbar button. The old playlist must be overwritten,
    // or the player would be given songs that were cleared.
    trigger("P1");
    EXPECT_EQ(fixtures::readFile(playlist), QByteArray()) << "an empty list plays an empty playlist";
    EXPECT_EQ(shell.calls.size(), 2u);
}

// Installed system-wide, the default list lives in a hidden configuration folder; the list dialogs
// start in the user's Documents instead. Beside a program of the user's own they start there.
TEST(ListDialogs, StartInDocumentsWhenTheProgramFolderIsHidden)
{
    QTemporaryDir root;
    // This test does without the window fixture, so it has to save and restore the environment and
    // the program path itself.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(root.path()));
    qunsetenv("XDG_CONFIG_HOME");
    // Has to exist before the commands run and outlive the windows, as the fixture's members
    // otherwise would.
    ScriptedDialogHost dialogs;
    RecordingShell shell;
    const QString before = platform::Application::exeName();
    // The folder is never created under root, so the program cannot keep its list there and falls
    // back to .config/norva below the changed HOME.
    platform::Application::setExeName(root.path() + QStringLiteral("/usr/bin/norva")); // not writable: not there
    createWindows();
    EXPECT_TRUE(Form1->trackList().listFileName().startsWith(root.path() + QStringLiteral("/.config/norva/")));
    // Both dialogs are cancelled, since only the folder they were asked to start in matters.
    dialogs.answerSaveFile(std::nullopt);
    dialogs.answerOpenFiles(std::nullopt);
    Form1->findChild<QAction*>(QStringLiteral("S1"))->trigger();
    Form1->findChild<QAction*>(QStringLiteral("R1"))->trigger();
    // The windows go while HOME and the program path still point into the temporary folder, so
    // they never see the real ones.
    destroyWindows();
    platform::Application::setExeName(before);
    qputenv("HOME", oldHome);
    // qgetenv() gives empty bytes for an unset variable too; unsetting it again avoids leaving
    // behind one that is set but empty.
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    // Checked only after everything is restored, because a failed ASSERT returns at once and would
    // leave the changed environment to later tests.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    for (const auto& asked : dialogs.asked())
        EXPECT_EQ(asked.file.initialDir, root.path() + QStringLiteral("/Documents")) << asked.kind.toStdString();
}

} // namespace
