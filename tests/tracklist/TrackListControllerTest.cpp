// The list's controller on its own: a view, its rows, the totals panel and the settings, with
// nothing of the main window.
#include "tracklist/TrackListController.h"

#include <functional>

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "options/Options.h"
#include "platform/ui/ProgressMeter.h"
#include "support/Fixtures.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogHost.h"
#include "tracklist/TrackListPanel.h"
#include "tracklist/TrackRows.h"

namespace {

// Members are built in declaration order and destroyed in reverse. The window therefore comes
// before its child widgets, and the controller comes last, because it holds on to the view, rows,
// panel and settings and is the first to go.
class TrackListFeature : public ::testing::Test {
protected:
    TrackListFeature()
    {
        // This body runs after the controller is built, so the controller's constructor sees a
        // view that has no model yet.
        view.setModel(&rows);
        controller.setCapacityKiB(1);
    }
    // The file is 128 bytes larger than audioBytes, because the ID3v1 tag is appended: 1000 gives
    // the 1,128 bytes seen in the totals.
    QString song(const QString& name, int audioBytes)
    {
        const fixtures::Tag tag{"Title", "Artist", "Album", "2004", "", 3, 13};
        return fixtures::writeMp3(music.path(), name, audioBytes, &tag);
    }

    ScriptedDialogHost dialogs;
    QTemporaryDir music;
    QWidget window;
    QTableView view{&window};
    TrackRows rows;
    TrackListPanel panel{&window};
    Options settings;
    // The destination's room as the totals ask for it.
    int roomKiB = 1;
    int asked = 0;
    std::function<void()> whenAsked;
    TrackListController controller{{&view, &rows, &panel},
                                   settings,
                                   [this] {
                                       // Counted before the hook runs, so a hook sees 1 during the
                                       // first request.
                                       ++asked;
                                       if (whenAsked)
                                           whenAsked();
                                       return roomKiB;
                                   },
                                   nullptr};
};

TEST_F(TrackListFeature, AddingAFileAsksForTheRoomBeforeTheTotalsAndJudgesTheList)
{
    // The totals ask for the room first, each time, and judge the list against the answer.
    roomKiB = 2;
    // The hook looks at the label in the middle of an update: during request n it must still show
    // the totals of n - 1 files.
    whenAsked = [&] {
        EXPECT_EQ(panel.Label1->text(), asked == 1 ? QStringLiteral("MP3ファイル数：0　サイズ合計：0 byte")
                                                   : QStringLiteral("MP3ファイル数：1　サイズ合計：1,128 byte"))
            << "asked before the totals are shown";
    };
    controller.AddFile(song(QStringLiteral("a.mp3"), 1000));
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.title(0), QStringLiteral("Title"));
    EXPECT_EQ(panel.Label1->text(), QStringLiteral("MP3ファイル数：1　サイズ合計：1,128 byte"));
    EXPECT_EQ(panel.Label4->text(), QStringLiteral("Good!"));
    EXPECT_EQ(panel.ProgressBar1->max(), 2);
    // The list is now 1,128 + 2,128 = 3,256 bytes, which is 3 whole KiB against a room of 2.
    controller.AddFile(song(QStringLiteral("b.mp3"), 2000));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(panel.Label4->text(), QStringLiteral("Over!!"));
}

TEST_F(TrackListFeature, SavingNamesTheListAndSaysSo)
{
    controller.AddFile(song(QStringLiteral("a.mp3"), 100));
    QSignalSpy named(&controller, &TrackListController::listNameChanged);
    const QString list = music.path() + QStringLiteral("/best.mpl");
    // The answer has to be queued before the click, which asks for the file name while it runs.
    dialogs.answerSaveFile(list);
    controller.listFiles().S1Click();
    EXPECT_EQ(controller.listFileName(), list);
    ASSERT_EQ(named.count(), 1);
    EXPECT_EQ(named.at(0).at(0).toString(), list);
    EXPECT_TRUE(fixtures::readFile(list).contains("a.mp3"));
}

TEST_F(TrackListFeature, AHeldListIgnoresItsKeysAndCannotBeEdited)
{
    controller.AddFile(song(QStringLiteral("a.mp3"), 100));
    controller.AddFile(song(QStringLiteral("b.mp3"), 100));
    controller.selectRow(1);
    // Row 1 is selected before the hold, so both keys would have something to act on.
    controller.setHeld(true);
    QTest::keyClick(&view, Qt::Key_Delete);
    QTest::keyClick(&view, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.row(1).caption, QStringLiteral("b.mp3"));
    EXPECT_FALSE(rows.flags(rows.index(0, 0)) & Qt::ItemIsEditable);
    controller.setHeld(false);
    // The selection survived the hold: the same key now lifts b.mp3 from row 1 to row 0.
    QTest::keyClick(&view, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(rows.row(0).caption, QStringLiteral("b.mp3"));
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(rows.count(), 1);
}

} // namespace
