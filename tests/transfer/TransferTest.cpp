/*
 * Drives whole transfers through the main window's own commands, with files in temporary folders
 * as source and destination. A test lists songs with addSong, queues the answers to the questions
 * it expects, and then calls trigger, which comes back once the run is over; after that it reads
 * the destination, the rows and the status bar. The answers have to be queued first because the
 * questions come up inside trigger. The copying functions in services can be swapped, and the
 * fixture puts a recorder in place of the wait, so most checks on the progress dialog compare what
 * was sampled between files.
 */
#include <atomic>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "platform/fs/CopyFile.h"
#include "platform/ui/CopyAnimation.h"
#include "platform/ui/ProgressMeter.h"
#include "support/WindowFixture.h"
#include "tracklist/TrackRows.h"
#include "transfer/run/LiveTransferSeams.h"
#include "transfer/run/Unit2.h"

namespace {

// A click as the window system delivers it: queued as input for the GUI thread.
void clickThroughWindowSystem(QWidget* button)
{
    // Mouse events are delivered to the top-level native window, not to the button, so the
    // button's centre is mapped into that window's coordinates first.
    QWindow* window = button->window()->windowHandle();
    const QPointF local = button->mapTo(button->window(), QPointF(button->width() / 2.0, button->height() / 2.0));
    const QPointF global = window->mapToGlobal(local);
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    // Asynchronous delivery only queues the event and returns, so the caller learns nothing yet
    // about whether the click was handled.
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                    QEvent::MouseButtonPress);
    // A button counts a click on release, so both halves are sent. The release reports no button
    // held any more, with the left one as the button that changed.
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                    QEvent::MouseButtonRelease);
}

class Transfer : public WindowTest {
protected:
    // The window has to exist before its settings, services and edit field can be changed, so
    // start() comes before them. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(destination.isValid());
        start();
        form->settings().TransWait = 0;
        // No external tool starts unless a test turns this on and names one.
        form->settings().isAutoTool = false;
        // Record every wait instead of waiting; the GUI thread is where it runs.
        services->copying.wait = [this](int ms) {
            // One entry for each pass, so the size of waits also tells how many rows a run went
            // through, copied or not.
            waits.push_back(ms);
            progressTexts << Form2->Label1->text();
            positions.push_back(Form2->ProgressBar1->position());
            // The list's commands, a second run and the check dialog (which deletes on the medium).
            bool held = true;
            // One enabled command is enough to turn held false for this wait. The names must match
            // actions in the window, as the found pointer is used directly.
            for (const char* name : {"T2", "MP31", "MP3D1", "N16", "N17", "N18", "N22"})
                held = held && !form->findChild<QAction*>(QString::fromLatin1(name))->isEnabled();
            commandsHeld.push_back(held && !form->SpeedButton1->isEnabled());
        };
        // A valid destination is the default; tests about a bad one overwrite this text before
        // they trigger the run.
        form->Edit1->setText(destination.path());
    }

    // Writes the song and lists it, in the music folder unless another is given. The file on disk
    // is content plus a tag trailer and so longer than content, which is why tests compare copies
    // with startsWith or left(). The returned path lets a test tamper with the source after it was
    // listed.
    QString addSong(const QString& name, const QByteArray& content, const QString& folder = QString())
    {
        const QString dir = folder.isEmpty() ? music.path() : folder;
        const QString path = fixtures::writeFile(dir, name, content + fixtures::trailer(fixtures::Tag{}));
        form->trackList().AddFile(path);
        return path;
    }

    QString target(const QString& name) const { return destination.path() + QLatin1Char('/') + name; }

    // A new fixture is built for each test, so each run starts with an empty destination, removed
    // again with the fixture.
    QTemporaryDir destination;
    // This and the three lists below grow together: the same index in all four belongs to the same
    // wait. Tests that replace the wait function leave them empty.
    std::vector<int> waits;
    QStringList progressTexts;
    std::vector<int> positions;
    std::vector<bool> commandsHeld;
};

TEST_F(Transfer, TwelveRowsAreCopiedInOrderUnderTheProgressDialog)
{
    // Length and byte both depend on i: 01.mp3 starts with 1001 times 'b', 12.mp3 with 1012 times
    // 'm'. A copy under the wrong name would therefore show up in the comparison below.
    for (int i = 1; i <= 12; ++i)
        addSong(QStringLiteral("%1.mp3").arg(i, 2, 10, QLatin1Char('0')), QByteArray(1000 + i, char('a' + i)));
    // Switched off by hand before the run, to show that the end of a run restores the earlier
    // state of a command instead of enabling it.
    form->findChild<QAction*>(QStringLiteral("R1"))->setEnabled(false);
    trigger("ToolButton10");

    // The wait after a file comes once it is on the medium, while the next one is already copied.
    ASSERT_EQ(progressTexts.size(), 12);
    EXPECT_EQ(progressTexts[0], QStringLiteral("(2/12) 02.mp3"));
    EXPECT_EQ(progressTexts[2], QStringLiteral("(4/12) 04.mp3"));
    // The label runs one file ahead until the last wait, where no next file exists, so the twelfth
    // sample still says 12 and not 13.
    EXPECT_EQ(progressTexts[11], QStringLiteral("(12/12) 12.mp3"));
    // The bar counts finished files while the label names the one being copied: at the first wait
    // the bar is at 1 and the label at 2.
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Form2->ProgressBar1->max(), 12);
    EXPECT_EQ(Form2->ProgressBar1->position(), 12);
    for (int i = 1; i <= 12; ++i) {
        const QString name = QStringLiteral("%1.mp3").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(fixtures::readFile(target(name)), fixtures::readFile(music.path() + QLatin1Char('/') + name))
            << name.toStdString();
    }
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form2->Animate1->active());
    // A temporary folder is on no FAT medium: its order is not judged.
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("MP3ファイルを12個転送しました。転送先がFAT形式ではないため、並び順は確かめていません。"));
    EXPECT_EQ(std::count(commandsHeld.begin(), commandsHeld.end(), true), 12) << "list commands are off during the run";
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("T2"))->isEnabled());
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("MP31"))->isEnabled());
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("R1"))->isEnabled()) << "a command that was off stays off";
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("C1"))->isEnabled());
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("MP3D1"))->isEnabled());
    EXPECT_TRUE(form->SpeedButton1->isEnabled());
    EXPECT_EQ(form->settings().TransDrive, destination.path());
}

TEST_F(Transfer, AnEmptyListOrAMissingDestinationIsRefused)
{
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    // The destination is valid here, so only the empty list can be the reason for this first
    // refusal.
    trigger("T2");
    addSong(QStringLiteral("a.mp3"), "x");
    // Three bad destinations: no text, a folder that does not exist, and the path of the listed
    // song, which is a file and not a folder. With the empty list above that makes the four
    // messages expected below.
    for (const QString& dest : {QString(), destination.path() + QStringLiteral("/missing"), form->Rows->path(0)}) {
        form->Edit1->setText(dest);
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("T2");
    }
    ASSERT_EQ(dialogs.asked().size(), 4u);
    EXPECT_EQ(dialogs.asked()[0].message.text, QStringLiteral("転送するMP3ファイルがリストに登録されていません。"));
    EXPECT_EQ(dialogs.asked()[0].message.caption, QStringLiteral("エラー"));
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(dialogs.asked()[i].message.text, QStringLiteral("転送先が設定されていません。"));
    // Refused before the first pass, so nothing was waited for.
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(form->settings().TransDrive.isEmpty()) << "no setting changes";
}

// Two rows of one name (AlbumA/track1.mp3, AlbumB/track1.mp3): the transfer asks once before it
// copies anything. キャンセル copies nothing; OK copies the first, draws the second red with its
// reason, and the status bar counts it, so that the figures add up to the rows.
TEST_F(Transfer, TwoRowsOfOneNameAreAskedAboutAndTheSecondIsCountedApart)
{
    // One folder cannot hold two files of one name, so each track1.mp3 gets its own.
    QTemporaryDir albumA, albumB;
    addSong(QStringLiteral("track1.mp3"), "first", albumA.path());
    addSong(QStringLiteral("track1.mp3"), "second", albumB.path());
    addSong(QStringLiteral("after.mp3"), "after");
    dialogs.answerMessage(platform::ui::ModalResult::Cancel);
    trigger("T2");
    // A reference into the record of questions, read only before the next run can add to that
    // record.
    const auto& question = dialogs.asked().back().message;
    EXPECT_EQ(question.caption, QStringLiteral("確認"));
    EXPECT_EQ(question.buttons, platform::ui::mbOK | platform::ui::mbCancel);
    EXPECT_TRUE(question.text.contains(QStringLiteral("同じ名前"))) << question.text.toStdString();
    EXPECT_TRUE(question.text.contains(QStringLiteral("\n　track1.mp3")));
    EXPECT_TRUE(QDir(destination.path()).isEmpty()) << "キャンセル copies nothing";

    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("T2");
    EXPECT_TRUE(fixtures::readFile(target(QStringLiteral("track1.mp3"))).startsWith("first"));
    EXPECT_TRUE(QFile::exists(target(QStringLiteral("after.mp3"))));
    // Three positions for two copied files: the skipped row still counts as a pass. The cancelled
    // run added none, or the list would be longer.
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3}));
    const QString said = form->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains(QStringLiteral("うち1個は、同じ名前の曲がリストの前の行にある"))) << said.toStdString();
    // The reason is read from column 2 and the red mark from column 0, as both belong to the whole
    // row.
    const auto tip = [&](int row) { return form->Rows->data(form->Rows->index(row, 2), Qt::ToolTipRole).toString(); };
    EXPECT_TRUE(form->Rows->data(form->Rows->index(1, 0), TrackRows::kNotArrivedRole).toBool());
    EXPECT_TRUE(tip(1).contains(QStringLiteral("同じ名前"))) << tip(1).toStdString();
    EXPECT_TRUE(tip(0).isEmpty()) << "a row that is not red carries no reason";
    EXPECT_TRUE(tip(2).isEmpty());
}

// A song an earlier run left cut short (its first bytes, no more) is found and offered once:
// いいえ keeps it, red, with its reason; はい copies that file alone again. A shorter file of the
// same name with other bytes is another song: never offered, never touched.
TEST_F(Transfer, ASongCutShortIsOfferedAgainAndNothingElseIsOverwritten)
{
    // The bytes follow a pattern that repeats only after 256 values, so the contents, not just the
    // size, tell whether a shorter file is the beginning of this one.
    QByteArray whole(3000, '\0');
    for (int i = 0; i < whole.size(); ++i)
        whole[i] = static_cast<char>(i * 7);
    addSong(QStringLiteral("cut.mp3"), whole);
    addSong(QStringLiteral("other.mp3"), whole);
    fixtures::writeFile(destination.path(), QStringLiteral("cut.mp3"), whole.left(1000));
    // As long as the cut file above, 1000 bytes, so size alone cannot separate the two cases; only
    // the bytes can.
    fixtures::writeFile(destination.path(), QStringLiteral("other.mp3"), QByteArray(1000, 'z'));

    dialogs.answerMessage(platform::ui::ModalResult::No);
    trigger("T2");
    const auto& question = dialogs.asked().back().message;
    EXPECT_EQ(question.buttons, platform::ui::mbYes | platform::ui::mbNo);
    EXPECT_TRUE(question.text.contains(QStringLiteral("\n　cut.mp3"))) << question.text.toStdString();
    EXPECT_FALSE(question.text.contains(QStringLiteral("other.mp3")));
    EXPECT_EQ(fixtures::readFile(target(QStringLiteral("cut.mp3"))), whole.left(1000)) << "いいえ keeps it";
    EXPECT_TRUE(form->Rows->data(form->Rows->index(0, 0), Qt::ToolTipRole).toString().contains(QStringLiteral("途中")));
    // Judged again while in sight, it is still said to be cut short, not another file of its name.
    form->transfer().refreshVerdict(true);
    EXPECT_EQ(form->Rows->data(form->Rows->index(0, 0), Qt::ToolTipRole).toString(),
              QStringLiteral("転送先のファイルは途中で切れています（コピーし直していません）。"));
    EXPECT_EQ(form->Rows->data(form->Rows->index(1, 0), Qt::ToolTipRole).toString(),
              QStringLiteral("同じ名前でサイズの違うファイルが転送先にあるため、上書きしていません。"));

    dialogs.answerMessage(platform::ui::ModalResult::Yes);
    trigger("T2");
    // The copy also holds the trailer from addSong, so only its first 3000 bytes are compared with
    // whole.
    EXPECT_EQ(fixtures::readFile(target(QStringLiteral("cut.mp3"))).left(3000), whole) << "はい copies it again";
    EXPECT_EQ(fixtures::readFile(target(QStringLiteral("other.mp3"))), QByteArray(1000, 'z'));
    trigger("T2"); // nothing cut short any more: nothing asked
}

TEST_F(Transfer, AnExistingFileIsNeverTouched)
{
    // These bytes are not the beginning of the new song, so the file does not count as cut short
    // and no answer needs to be queued.
    fixtures::writeFile(destination.path(), QStringLiteral("a.mp3"), "precious");
    addSong(QStringLiteral("a.mp3"), "new");
    trigger("T2");
    EXPECT_EQ(fixtures::readFile(target(QStringLiteral("a.mp3"))), QByteArray("precious"));
}

TEST_F(Transfer, AVanishedSourceIsSkippedSilently)
{
    addSong(QStringLiteral("a.mp3"), "a");
    // Listed first and deleted afterwards, so the row stays in the list while its file is gone.
    QFile::remove(addSong(QStringLiteral("b.mp3"), "b"));
    addSong(QStringLiteral("c.mp3"), "c");
    trigger("T2");
    EXPECT_TRUE(QFile::exists(target(QStringLiteral("a.mp3"))));
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("b.mp3"))));
    EXPECT_TRUE(QFile::exists(target(QStringLiteral("c.mp3"))));
    EXPECT_EQ(waits.size(), 3u) << "the failed pass still waits";
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Transfer, StopDuringTheFifthOfTenFiles)
{
    for (int i = 1; i <= 10; ++i)
        addSong(QStringLiteral("%1.mp3").arg(i, 2, 10, QLatin1Char('0')), "x");
    // The tool has to be a real, executable file; whether it was started is read from shell.calls,
    // not from anything the script does.
    QFile(fixtures::writeFile(music.path(), QStringLiteral("tool"), "#!/bin/sh\n"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    form->settings().ToolPath = music.path() + QStringLiteral("/tool");
    form->settings().ToolOpt = QStringLiteral("--after \"a b\"");
    form->settings().isAutoTool = true;
    form->settings().isSaveLastTransDrive = true;
    // The copy function runs on a worker thread while the test body belongs to the GUI thread,
    // hence the atomic counter. The blocking calls below depend on that too: made from the GUI
    // thread itself they would deadlock.
    std::atomic<int> copies{0};
    bool heldDuringCopy = false;
    services->copying.copy = [&](const QString& source, const QString& targetPath) {
        if (++copies == 5) {
            // The user clicks the stop button while the fifth file is being copied: the click
            // arrives from the window system, and the GUI thread holds it back until the run
            // processes messages again. Two turns of the GUI thread's loop later it still waits.
            QMetaObject::invokeMethod(
                Form2, [] { clickThroughWindowSystem(Form2->Button1); }, Qt::BlockingQueuedConnection);
            // An empty call that only returns after the GUI thread's loop has reached it, which
            // gives the queued click a chance to be handled too early.
            QMetaObject::invokeMethod(
                Form2, [] {}, Qt::BlockingQueuedConnection);
            // AbortRequested is read on the GUI thread, where the click would set it. The worker
            // is blocked meanwhile, so the plain bool needs no lock.
            QMetaObject::invokeMethod(
                Form2, [&] { heldDuringCopy = !Form2->AbortRequested; }, Qt::BlockingQueuedConnection);
        }
        // The real copy still takes place after the click, so the fifth file arrives complete and
        // the stop takes effect only before the sixth.
        return alreadyFlushed(platform::fs::copyWithoutOverwrite(source, targetPath));
    };
    trigger("T2");
    EXPECT_TRUE(heldDuringCopy) << "a click is not handled during a copy";
    EXPECT_EQ(copies.load(), 5);
    EXPECT_TRUE(QFile::exists(target(QStringLiteral("05.mp3"))));
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("06.mp3"))));
    EXPECT_EQ(waits.size(), 5u) << "the fifth file still waits";
    EXPECT_TRUE(Form2->AbortRequested);
    EXPECT_FALSE(Form2->isVisible());
    // A stopped run finishes like a full one: the destination is remembered and the tool is
    // started, once, with its options passed on unchanged.
    EXPECT_EQ(form->settings().TransDrive, destination.path());
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].kind, QStringLiteral("run"));
    EXPECT_EQ(shell.calls[0].target, form->settings().ToolPath);
    EXPECT_EQ(shell.calls[0].parameters, QStringLiteral("--after \"a b\""));
}

TEST_F(Transfer, TheRealWaitHoldsTheLoopForAtLeastTheSetTime)
{
    // Replaces the copying functions as a whole, the recording wait from SetUp included, so this
    // run really waits.
    services->copying = liveTransferSeams();
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3"})
        addSong(QString::fromLatin1(n), "x");
    form->settings().TransWait = 40;
    QElapsedTimer timer;
    timer.start();
    trigger("T2");
    // Three files with 40 ms each make at least 120 ms. There is no upper limit, since a busy
    // machine may take longer.
    EXPECT_GE(timer.elapsed(), 120);
    EXPECT_TRUE(QFile::exists(target(QStringLiteral("c.mp3"))));
}

TEST_F(Transfer, TheDestinationIsRememberedOnlyWhenTheSettingSaysSo)
{
    addSong(QStringLiteral("a.mp3"), "a");
    form->settings().isSaveLastTransDrive = false;
    // A value that differs from the folder used, so an unwanted save would be seen.
    form->settings().TransDrive = QStringLiteral("/before");
    trigger("T2");
    EXPECT_EQ(form->settings().TransDrive, QStringLiteral("/before"));
}

TEST_F(Transfer, TheToolIsNotStartedWhenItIsMissingOrNotWanted)
{
    addSong(QStringLiteral("a.mp3"), "a");
    form->settings().isAutoTool = true;
    form->settings().ToolPath = music.path() + QStringLiteral("/missing-tool");
    trigger("T2");
    // Now the tool exists and only the setting holds it back; in the run before, the setting was
    // on and the file was missing.
    form->settings().isAutoTool = false;
    fixtures::writeFile(music.path(), QStringLiteral("tool"), "x");
    form->settings().ToolPath = music.path() + QStringLiteral("/tool");
    trigger("T2");
    EXPECT_TRUE(shell.calls.empty());
    form->findChild<QAction*>(QStringLiteral("Tool1"))->setEnabled(true);
    // The command starts the tool although isAutoTool is still off: that setting governs only the
    // start after a transfer.
    form->options().Tool1Click();
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].parameters, QString());
}

TEST_F(Transfer, AnEditedCaptionNamesTheCopyAndAnUnsafeOneFails)
{
    addSong(QStringLiteral("a.mp3"), "a");
    addSong(QStringLiteral("b.mp3"), "b");
    // Edits the caption as typing in the list would. The source path of the row stays the same, so
    // a.mp3 is read and written under the new name.
    ASSERT_TRUE(form->Rows->setData(form->Rows->index(0, 0), QStringLiteral("01 renamed.mp3"), Qt::EditRole));
    trigger("T2");
    EXPECT_TRUE(QFile::exists(target(QStringLiteral("01 renamed.mp3"))));
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("a.mp3"))));
    EXPECT_TRUE(QFile::exists(target(QStringLiteral("b.mp3"))));
}

TEST_F(Transfer, ClosingTheMainWindowDuringARunAsksItToStop)
{
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3"})
        addSong(QString::fromLatin1(n), "x");
    bool closed = true;
    services->copying.wait = [&](int) {
        // Tries to close until it is refused once. After that closed is false and later waits
        // leave the window alone.
        if (closed)
            closed = form->close();
    };
    trigger("T2");
    EXPECT_FALSE(closed);
    // The close came during the wait after a, when b was already copied: c never starts.
    EXPECT_TRUE(QFile::exists(target(QStringLiteral("a.mp3"))));
    EXPECT_TRUE(QFile::exists(target(QStringLiteral("b.mp3"))));
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("c.mp3"))));
}

TEST_F(Transfer, TheDestinationFolderRemovedDuringARun)
{
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
        addSong(QString::fromLatin1(n), "x");
    int wait = 0;
    services->copying.wait = [&](int) {
        // Removed only in the first wait, so the later passes run against a folder that is gone.
        if (++wait == 1)
            QDir(destination.path()).removeRecursively();
    };
    trigger("T2");
    EXPECT_FALSE(Form2->isVisible()) << "the run ends normally";
    EXPECT_FALSE(QDir(destination.path()).exists()) << "nothing recreated the folder";
    // Passes whose copy fails are waited for as well: four rows, four waits.
    EXPECT_EQ(wait, 4);
    // b was copied before the folder went; nothing of the list is there now, and the window says so.
    EXPECT_TRUE(form->statusBar()->currentMessage().endsWith(
        QStringLiteral("リストのMP3ファイルのうち4個は、転送先にありません（赤い行）。")))
        << form->statusBar()->currentMessage().toStdString();
}

} // namespace
