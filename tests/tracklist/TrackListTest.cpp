/*
 * Drives the track list through the whole main window: files come in by direct calls, the open
 * dialog or drops, commands are triggered by action name, and keys go to the list view. Results
 * are read back from the row model, the totals label, the meter and the verdict. Dialogs and the
 * desktop shell are scripted: a test queues its answers before the command that asks for them,
 * then inspects the recorded requests. Each test starts from a freshly started window, and its
 * songs are written to a temporary music folder.
 */
#include <QAbstractItemModelTester>
#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include "platform/ui/ProgressMeter.h"
#include "support/WindowFixture.h"
#include "tracklist/TrackRows.h"

namespace {

// Artist and album are the same for all songs made here, so rows differ by title, track, genre or
// file name. Fields not set keep the defaults of the tag type.
fixtures::Tag tagged(const char* title, int track = 1, int genre = 13)
{
    fixtures::Tag t;
    t.title = title;
    t.artist = "Artist";
    t.album = "Album";
    t.track = track;
    t.genre = genre;
    return t;
}

class TrackList : public WindowTest {
protected:
    // The base set-up has to come first; start() then brings up the window that the helpers below
    // reach through form.
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
    }

    // Returns the full path. The size on disk is bytes + 128 for the tag, so the default gives
    // 1,128, and a song made without a title argument carries the same title as the others.
    QString mp3(const QString& name, int bytes = 1000, const char* title = "T")
    {
        const fixtures::Tag t = tagged(title);
        return fixtures::writeMp3(music.path(), name, bytes, &t);
    }

    // The captions from top to bottom, which is how the tests compare the order of the list.
    QStringList captions() const
    {
        QStringList out;
        for (int i = 0; i < form->Rows->count(); ++i)
            out << form->Rows->row(i).caption;
        return out;
    }

    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->ListView1, static_cast<Qt::Key>(k), modifiers);
    }

    // The mime data lives on the stack, which is enough because sendEvent delivers both events
    // before it returns. A failed assertion in here leaves only this helper, not the calling test,
    // so the test goes on without the drop having been sent.
    void drop(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        // As a file manager does it: the drag enters the window, then drops.
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form, &event);
    }
};

TEST_F(TrackList, ATaggedFileGetsAllEightColumns)
{
    // Track 0 and genre 255 are the edge values: the row must still show "0" and a genre name, not
    // blank columns.
    fixtures::Tag t = tagged("Song", 0, 255);
    t.artist = QByteArray("\x8e\x52\x93\x63\x89\xd4\x8e\x71"); // 山田花子 as CP932 bytes
    const QString path = fixtures::writeMp3(music.path(), QStringLiteral("a.mp3"), 5000, &t);
    form->trackList().AddFile(path);
    ASSERT_EQ(form->Rows->count(), 1);
    const TrackRow& row = form->Rows->row(0);
    EXPECT_EQ(row.caption, QStringLiteral("a.mp3"));
    // The caption is column 0 and these seven sub-items are columns 1 to 7: size, path, artist,
    // album, track, title and genre. The size is that of the whole file, 5000 + 128, and the
    // artist's bytes must come out decoded to Unicode.
    EXPECT_EQ(row.subItems,
              (QStringList{QStringLiteral("5,128"), path, QStringLiteral("山田花子"), QStringLiteral("Album"),
                           QStringLiteral("0"), QStringLiteral("Song"), QStringLiteral("Anime")}));
}

TEST_F(TrackList, AFileWithoutATagHasTwoSubItemsAndBlankTagColumns)
{
    form->trackList().AddFile(fixtures::writeFile(music.path(), QStringLiteral("plain.MP3"), QByteArray(300, 'x')));
    // At 100 bytes this file is shorter than a 128-byte tag, so looking for one at the end has to
    // cope with a file that cannot hold it.
    form->trackList().AddFile(fixtures::writeFile(music.path(), QStringLiteral("tiny.mp3"), QByteArray(100, 'x')));
    ASSERT_EQ(form->Rows->count(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(form->Rows->row(r).subItems.size(), 2);
        EXPECT_FALSE(form->Rows->hasTag(r));
        // Column 3 would be sub-item 2, which does not exist when only size and path are stored.
        // The model answers with an invalid value instead of reading past the end.
        EXPECT_FALSE(form->Rows->index(r, 3).data().isValid()) << "absent, not empty";
    }
    EXPECT_EQ(form->Label1->text(), QStringLiteral("MP3ファイル数：2　サイズ合計：400 byte"));
}

TEST_F(TrackList, OnlyMp3ExtensionsAreAddedAndTheSameFileMayComeTwice)
{
    const QString a = mp3(QStringLiteral("song.Mp3"), 1000);
    form->trackList().AddFile(a);
    form->trackList().AddFile(mp3(QStringLiteral("SONG2.MP3"), 2000));
    form->trackList().AddFile(fixtures::writeFile(music.path(), QStringLiteral("song.mp3.txt"), QByteArray(500, 'x')));
    form->trackList().AddFile(music.path() + QStringLiteral("/a.b/c"));
    // Adding a path a second time makes a second row, and its size counts again: 1,128 + 2,128 +
    // 1,128 = 4,384 bytes.
    form->trackList().AddFile(a);
    EXPECT_EQ(captions(),
              (QStringList{QStringLiteral("song.Mp3"), QStringLiteral("SONG2.MP3"), QStringLiteral("song.Mp3")}));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("MP3ファイル数：3　サイズ合計：4,384 byte"));
}

TEST_F(TrackList, AnOpenErrorMidwayKeepsTheHalfRowAndAddsNothingAfterIt)
{
    const QString missing = music.path() + QStringLiteral("/gone.mp3");
    // The missing file sits in the middle so that both sides show: the first song is kept, and the
    // third, although it exists, is never reached.
    dialogs.answerOpenFiles(QStringList{mp3(QStringLiteral("1.mp3")), missing, mp3(QStringLiteral("3.mp3"))});
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("MP31");
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("1.mp3"), QStringLiteral("gone.mp3")}));
    // The row was started before the file was opened, so it stays behind with a size of 0 and its
    // path, but without tag columns.
    EXPECT_EQ(form->Rows->row(1).subItems, (QStringList{QStringLiteral("0"), missing}));
    const auto& box = dialogs.asked().back().message;
    EXPECT_EQ(box.caption, QStringLiteral("ノルヴァ"));
    EXPECT_EQ(box.text, QStringLiteral("ファイル %1 は開けません.").arg(missing));
    // The totals were not refreshed for the half row.
    EXPECT_EQ(form->Label1->text(), QStringLiteral("MP3ファイル数：1　サイズ合計：1,128 byte"));
}

TEST_F(TrackList, TheAddDialogOpensAtTheMusicFolderWhenTheSettingSaysSo)
{
    form->settings().MP3Folder = music.path();
    form->settings().isUseMP3Folder = true;
    // An empty answer stands for a cancelled dialog, which is enough here because the request is
    // recorded all the same.
    dialogs.answerOpenFiles(std::nullopt);
    trigger("MP31");
    form->settings().isUseMP3Folder = false;
    // With the setting off, this folder must not be picked up; the second request below still
    // carries the first folder.
    form->settings().MP3Folder = QStringLiteral("/elsewhere");
    dialogs.answerOpenFiles(std::nullopt);
    trigger("MP31");
    ASSERT_EQ(dialogs.asked().size(), 2u);
    const auto& request = dialogs.asked()[0].file;
    EXPECT_EQ(request.title, QStringLiteral("MP3ファイルを開く"));
    EXPECT_EQ(request.filter, QStringLiteral("MP3ミュージック|*.MP3"));
    EXPECT_TRUE(request.multiSelect);
    EXPECT_EQ(request.initialDir, music.path());
    EXPECT_EQ(dialogs.asked()[1].file.initialDir, music.path()) << "left as it was last set";
    EXPECT_EQ(form->Rows->count(), 0);
}

TEST_F(TrackList, DeletingSelectsTheRowThatTookThePlace)
{
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3"})
        form->trackList().AddFile(mp3(QString::fromLatin1(n)));
    // The last row is the special case: after it goes there is no row 2, so the selection falls
    // back to the new last row, 1.
    form->trackList().selectRow(2);
    trigger("D1");
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
    EXPECT_EQ(form->trackList().selectedRow(), 1);
    form->trackList().AddFile(mp3(QStringLiteral("c.mp3")));
    // For a row in the middle the index stays the same, and c.mp3 moves up into place 1.
    form->trackList().selectRow(1);
    trigger("D1");
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("c.mp3")}));
    EXPECT_EQ(form->trackList().selectedRow(), 1);
    // No row is selected again in between: the first command empties place 1 and selects row 0,
    // which the second one then removes.
    trigger("D1");
    trigger("D1");
    EXPECT_EQ(form->Rows->count(), 0);
    EXPECT_EQ(form->trackList().selectedRow(), -1);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("MP3ファイル数：0　サイズ合計：0 byte"));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Good!"));
    trigger("D1"); // nothing selected: nothing happens
}

TEST_F(TrackList, MovingStopsAtTheEndsAndKeepsTheMovedRowSelected)
{
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3"})
        form->trackList().AddFile(mp3(QString::fromLatin1(n)));
    const QString totals = form->Label1->text();
    trigger("U1"); // nothing selected
    trigger("L1");
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")}));
    // The first row cannot go up and the last cannot go down; the order stays as it was instead of
    // wrapping round.
    form->trackList().selectRow(0);
    trigger("U1");
    EXPECT_EQ(captions()[0], QStringLiteral("a.mp3"));
    form->trackList().selectRow(2);
    trigger("L1");
    EXPECT_EQ(captions()[2], QStringLiteral("c.mp3"));
    form->trackList().selectRow(1);
    trigger("L1");
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("c.mp3"), QStringLiteral("b.mp3")}));
    EXPECT_EQ(form->trackList().selectedRow(), 2);
    // Both steps rely on the selection following the row: b.mp3 goes from 2 to 1 to 0 without
    // being selected again.
    trigger("U1");
    trigger("U1");
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("b.mp3"), QStringLiteral("a.mp3"), QStringLiteral("c.mp3")}));
    EXPECT_EQ(form->trackList().selectedRow(), 0);
    // Caption and sub-items travel together, so the path used for playing still belongs to its
    // caption after a move.
    EXPECT_EQ(form->Rows->row(0).subItems.size(), 7) << "the whole row moves";
    EXPECT_EQ(form->Label1->text(), totals);
}

TEST_F(TrackList, KeysOfTheListView)
{
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
        form->trackList().AddFile(mp3(QString::fromLatin1(n)));
    form->show();
    form->ListView1->setFocus();
    // The current row is set through the view itself, and the controller must report the same row.
    form->ListView1->setCurrentIndex(form->Rows->index(1, 0));
    ASSERT_EQ(form->trackList().selectedRow(), 1);

    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("c.mp3"), QStringLiteral("b.mp3"),
                                       QStringLiteral("d.mp3")}));
    EXPECT_EQ(form->trackList().selectedRow(), 2);
    // An additional Shift does not stop the Alt move, so the match cannot be on Alt alone.
    key(Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(captions()[1], QStringLiteral("b.mp3"));
    EXPECT_EQ(form->trackList().selectedRow(), 1);
    key(Qt::Key_Down); // no Alt: the selection moves, the rows do not
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3"),
                                       QStringLiteral("d.mp3")}));
    EXPECT_EQ(form->trackList().selectedRow(), 2);

    key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].kind, QStringLiteral("open"));
    EXPECT_EQ(shell.calls[0].target, music.path() + QStringLiteral("/c.mp3"));

    // Delete works with Shift or Ctrl held as well. The first press removes c.mp3 at row 2, d.mp3
    // takes its place and the selection, and the second press removes that.
    key(Qt::Key_Delete, Qt::ShiftModifier);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
    key(Qt::Key_Delete);
    EXPECT_EQ(form->Rows->count(), 1);
}

TEST_F(TrackList, PlayingUsesTheFullPathNotTheEditedCaption)
{
    const QString path = mp3(QStringLiteral("a.mp3"));
    form->trackList().AddFile(path);
    trigger("M1");
    EXPECT_TRUE(shell.calls.empty()) << "nothing selected";
    form->trackList().selectRow(0);
    // The rename changes the caption in the list only. The file on disk keeps its name, so a path
    // built from the caption would lead nowhere.
    EXPECT_TRUE(form->Rows->setData(form->Rows->index(0, 0), QStringLiteral("renamed.mp3"), Qt::EditRole));
    trigger("ToolButton12");
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].target, path);
}

// The whole list arranged at one stroke: the selected row stays selected, 並べ替えを元に戻す puts the
// order back with the captions as edited, and any other change of the list ends the undo.
TEST_F(TrackList, SortingArrangesTheListAndCanBeTakenBack)
{
    QAction* undo = form->findChild<QAction*>(QStringLiteral("N22"));
    EXPECT_FALSE(undo->isEnabled()) << "no sort to take back at start";
    // The names are chosen to tell number order from letter order: compared character by
    // character, "10" would come before "2".
    for (const char* name : {"10 c.mp3", "2 b.mp3", "A.mp3"})
        form->trackList().AddFile(mp3(QString::fromLatin1(name)));
    form->trackList().selectRow(0);
    trigger("N18");
    EXPECT_EQ(captions(),
              (QStringList{QStringLiteral("2 b.mp3"), QStringLiteral("10 c.mp3"), QStringLiteral("A.mp3")}));
    EXPECT_EQ(form->trackList().selectedRow(), 1) << "the selected song stays selected";
    // Row 0 is "2 b.mp3" at this point, so after the undo the edited caption has to turn up in row
    // 1, where that song was. The undo must therefore reorder the present rows and not bring back
    // a saved copy of them.
    EXPECT_TRUE(form->Rows->setData(form->Rows->index(0, 0), QStringLiteral("edited.mp3"), Qt::EditRole));
    trigger("N22");
    EXPECT_EQ(captions(),
              (QStringList{QStringLiteral("10 c.mp3"), QStringLiteral("edited.mp3"), QStringLiteral("A.mp3")}));
    EXPECT_EQ(form->trackList().selectedRow(), 0);
    EXPECT_FALSE(undo->isEnabled()) << "one step only";

    trigger("N21");
    EXPECT_EQ(captions()[0], QStringLiteral("A.mp3"));
    EXPECT_TRUE(undo->isEnabled());
    form->trackList().AddFile(mp3(QStringLiteral("new.mp3")));
    EXPECT_FALSE(undo->isEnabled()) << "a list changed otherwise is not put back";
    // Sorted again so that there is an undo for the drop to end; the same is done before clearing.
    trigger("N21");
    form->WMDropFiles({mp3(QStringLiteral("dropped.mp3"))});
    EXPECT_FALSE(undo->isEnabled()) << "nor after a drop";
    trigger("N21");
    trigger("C1");
    EXPECT_FALSE(undo->isEnabled()) << "nor after clearing";
    auto* menu = form->findChild<QMenu*>(QStringLiteral("N17"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("リストを並べ替える(&O)"));
    // The count covers all actions of the menu, and Qt counts a separator as one too.
    EXPECT_EQ(menu->actions().size(), 4);
}

// Sorts in a row are taken back together: the same sort twice, or two sorts, return to the hand-made
// order; a sort that changes nothing keeps what the undo brings back.
TEST_F(TrackList, SortsInARowAreTakenBackToTheHandMadeOrder)
{
    QAction* undo = form->findChild<QAction*>(QStringLiteral("N22"));
    // The order is neither ascending nor descending, so one that a sort arrives at by itself is
    // not easily mistaken for it.
    const QStringList handMade{QStringLiteral("b.mp3"), QStringLiteral("c.mp3"), QStringLiteral("a.mp3")};
    for (const QString& name : handMade)
        form->trackList().AddFile(mp3(name));
    // Each pair starts from the hand-made order, because the round before it ends there, either
    // through the undo or through the sorts themselves.
    const struct {
        const char* first;
        const char* second;
    } rounds[] = {{"N18", "N18"}, {"N18", "N21"}, {"N21", "N18"}, {"N21", "N21"}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(std::string(round.first) + " then " + round.second);
        trigger(round.first);
        trigger(round.second);
        // A second sort may cancel the first. The undo is then expected to be off, since it would
        // change nothing.
        if (captions() == handMade) {
            EXPECT_FALSE(undo->isEnabled()) << "back where it started: nothing to take back";
            continue;
        }
        ASSERT_TRUE(undo->isEnabled());
        trigger("N22");
        // One undo takes back both sorts, so the second must not overwrite the order remembered by
        // the first.
        EXPECT_EQ(captions(), handMade);
        EXPECT_FALSE(undo->isEnabled());
    }
    // A list already in name order: the sort changes nothing and offers nothing to take back.
    trigger("N18");
    // Adding a song ends the undo left by the sort above. The list is a, b, c, d by now, so the
    // next sort has nothing to move and must not switch the undo on again.
    form->trackList().AddFile(mp3(QStringLiteral("d.mp3")));
    trigger("N18");
    EXPECT_FALSE(undo->isEnabled());
}

// Where the desktop would hand a song or the playlist to this program itself, or to no player,
// nothing is handed over: the user is told that no player is set up.
TEST_F(TrackList, ASongIsNeverHandedToThisProgramItself)
{
    form->trackList().AddFile(mp3(QStringLiteral("a.mp3")));
    form->trackList().selectRow(0);
    for (const QString& handler : {QStringLiteral("norva.desktop"), QString()}) {
        shell.handler = handler; // this program, or no player at all
        for (const char* command : {"M1", "P1"}) {
            // Each refused command shows one message, so an answer is queued for each of the four
            // combinations of handler and command.
            dialogs.answerMessage(platform::ui::ModalResult::Ok);
            trigger(command);
            EXPECT_EQ(dialogs.asked().back().message.caption, QStringLiteral("エラー"));
            EXPECT_TRUE(dialogs.asked().back().message.text.startsWith(
                QStringLiteral("このファイルを演奏するプレーヤーが設定されていません。")));
        }
    }
    EXPECT_TRUE(shell.calls.empty());
    // With another program as the handler the same command goes through, which shows that the
    // refusals came from the handler and not from the song or the selection.
    shell.handler = QStringLiteral("org.gnome.Rhythmbox3.desktop");
    trigger("M1");
    EXPECT_EQ(shell.calls.size(), 1u);
}

TEST_F(TrackList, ACaptionCannotBeEditedIntoAPathOutOfTheFolder)
{
    form->trackList().AddFile(mp3(QStringLiteral("a.mp3")));
    // An edit is refused as a whole: setData returns false and the old caption stays. An empty
    // name, the two dot names and anything with a slash could not serve as a plain file name
    // inside a folder.
    for (const char* bad : {"", ".", "..", "../a.mp3", "sub/a.mp3"})
        EXPECT_FALSE(form->Rows->setData(form->Rows->index(0, 0), QString::fromLatin1(bad), Qt::EditRole)) << bad;
    EXPECT_EQ(form->Rows->row(0).caption, QStringLiteral("a.mp3"));
    EXPECT_TRUE(form->Rows->flags(form->Rows->index(0, 0)) & Qt::ItemIsEditable);
    // Editing is limited to the caption column; size, path and tag texts are read-only.
    EXPECT_FALSE(form->Rows->flags(form->Rows->index(0, 1)) & Qt::ItemIsEditable);
}

TEST_F(TrackList, DroppingFiveItemsShowsFiveAndAddsTheTwoMp3sInOrder)
{
    QDir(music.path()).mkdir(QStringLiteral("folder"));
    // The songs are given as z before a, so the check on the captions also shows that a drop keeps
    // its own order and does not sort.
    drop({mp3(QStringLiteral("z.mp3")), fixtures::writeFile(music.path(), QStringLiteral("n.txt"), "x"),
          music.path() + QStringLiteral("/folder"), mp3(QStringLiteral("a.mp3")),
          fixtures::writeFile(music.path(), QStringLiteral("cover.jpg"), "x")});
    // The number shown is that of the items dropped, including the three that are not added.
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("5"));
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("z.mp3"), QStringLiteral("a.mp3")}));
}

TEST_F(TrackList, DroppingOnlyFoldersShowsTheirCountAndAddsNothing)
{
    QDir(music.path()).mkdir(QStringLiteral("one"));
    QDir(music.path()).mkdir(QStringLiteral("two"));
    QDir(music.path()).mkdir(QStringLiteral("three"));
    drop({music.path() + QStringLiteral("/one"), music.path() + QStringLiteral("/two"),
          music.path() + QStringLiteral("/three")});
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("3"));
    EXPECT_EQ(form->Rows->count(), 0);
}

TEST_F(TrackList, AnUnreadableMp3EndsTheDropAndLaterDropsWork)
{
    // A folder named like an MP3 cannot be opened as one.
    QDir(music.path()).mkdir(QStringLiteral("folder.mp3"));
    const QString bad = music.path() + QStringLiteral("/folder.mp3");
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    // The folder passes the extension test and fails only when it is opened, unlike a folder
    // without the extension, which is skipped without a message.
    drop({mp3(QStringLiteral("1.mp3")), bad, mp3(QStringLiteral("3.mp3"))});
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("1.mp3"), QStringLiteral("folder.mp3")}));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("ファイル %1 は開けません.").arg(bad));
    drop({mp3(QStringLiteral("4.mp3"))});
    // The failed drop must leave nothing behind that blocks the next one; its half row stays in
    // the list, and the new song goes after it.
    EXPECT_EQ(captions().last(), QStringLiteral("4.mp3"));
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("1"));
}

TEST_F(TrackList, TheVerdictComparesWholeKibWithTheFreeSpace)
{
    // An empty destination has no free space: the meter's maximum is 0 KiB.
    form->trackList().AddFile(fixtures::writeFile(music.path(), QStringLiteral("a.mp3"), QByteArray(1023, 'x')));
    EXPECT_EQ(form->ProgressBar1->max(), 0);
    EXPECT_EQ(form->ProgressBar1->position(), 0);
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Good!"));
    EXPECT_EQ(form->Label4->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    trigger("D1");
    form->trackList().selectRow(0);
    trigger("D1");
    // One byte more makes a whole KiB, which is over the maximum of 0. The meter is expected to
    // report position 1 all the same, not one limited to its maximum.
    form->trackList().AddFile(fixtures::writeFile(music.path(), QStringLiteral("b.mp3"), QByteArray(1024, 'x')));
    EXPECT_EQ(form->ProgressBar1->position(), 1);
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Over!!"));
    EXPECT_EQ(form->Label4->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(TrackList, TheMeterAndVerdictFollowTheTotalsLabel)
{
    form->trackList().AddFile(mp3(QStringLiteral("a.mp3"), 100000));
    // Read before events are processed, while the label still has its old width; the resize and
    // the moves that depend on it come with the event loop.
    const int before = form->Label1->width();
    QCoreApplication::processEvents();
    EXPECT_GT(form->Label1->width(), before) << "the label grew to its longer text";
    // The meter starts 20 pixels after the label and the verdict 10 after the meter, so a longer
    // totals text pushes both to the right.
    EXPECT_EQ(form->ProgressBar1->x(), form->Label1->x() + form->Label1->width() + 20);
    EXPECT_EQ(form->Label4->x(), form->ProgressBar1->x() + form->ProgressBar1->width() + 10);
}

// Files let go over the destination field (a file manager's drag also offers their paths as text)
// go to the list, through the same routing a real drag takes.
TEST_F(TrackList, FilesDroppedOnTheDestinationFieldGoToTheList)
{
    // The window has to be shown first, because windowHandle() is null until a native window
    // exists.
    form->show();
    form->Edit1->setText(QStringLiteral("/kept"));
    QMimeData data;
    const QString song = mp3(QStringLiteral("dropped.mp3"));
    data.setUrls({QUrl::fromLocalFile(song)});
    // The text is what makes this case hard: a line edit accepts dropped text by default, so
    // without special handling the path would be inserted into the field.
    data.setText(QUrl::fromLocalFile(song).toString());
    const QPoint at = form->Edit1->mapTo(form, form->Edit1->rect().center());
    QWindow* window = form->windowHandle();
    // Entering below the widgets lets Qt find the widget under the point. Sending the events
    // straight to the form, as drop() does, would bypass the destination field.
    QWindowSystemInterface::handleDrag(window, &data, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
    QWindowSystemInterface::handleDrop(window, &data, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("dropped.mp3")});
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("/kept"));
}

// While a caption is edited, its keys are the editor's.
TEST_F(TrackList, KeysTypedInTheCaptionEditorStayThere)
{
    form->trackList().AddFile(mp3(QStringLiteral("a.mp3")));
    form->trackList().AddFile(mp3(QStringLiteral("b.mp3")));
    form->show();
    form->trackList().selectRow(0);
    form->ListView1->edit(form->Rows->index(0, 0));
    // The view creates the editor when editing starts, as a child of its viewport, so it can be
    // found only after the call above.
    auto* editor = form->ListView1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // With drops refused by the editor, files let go over it during a rename are not pasted into
    // the caption.
    EXPECT_FALSE(editor->acceptDrops());
    // The same keys would move the selected row 0 down if they reached the list.
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")})) << "the row did not move";
    editor->setText(QStringLiteral("renamed.mp3"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the edit when its queue is next processed
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("renamed.mp3"), QStringLiteral("b.mp3")}));
    EXPECT_TRUE(shell.calls.empty()) << "confirming the rename does not play the song";
}

// The rows as a model behave as Qt's views expect, through every change the window makes.
TEST_F(TrackList, TheRowsAreASoundModel)
{
    // Attached while the list is still empty, so it also follows the insertions. In fatal mode the
    // first broken rule of the model protocol ends the test program.
    QAbstractItemModelTester tester(form->Rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        form->trackList().AddFile(mp3(QString::fromLatin1(name)));
    form->trackList().selectRow(0);
    // The list is now b, a, c with a.mp3 selected at row 1, which is the row renamed next and then
    // deleted.
    trigger("L1");
    form->Rows->setData(form->Rows->index(1, 0), QStringLiteral("renamed.mp3"), Qt::EditRole);
    // Marking row 2 puts one more kind of change in front of the tester, between the rename and
    // the removal.
    form->Rows->markNotArrived({2});
    trigger("D1");
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("b.mp3"), QStringLiteral("c.mp3")}))
        << "the moved, renamed row went";
    trigger("C1");
    EXPECT_EQ(form->Rows->rowCount(), 0);
}

} // namespace
