// The destination's controller on its own: the destination bar, rows, the settings, the two
// dialogs and the live services, with nothing of the main window.
#include "transfer/TransferController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "options/Options.h"
#include "support/Fixtures.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogHost.h"
#include "tracklist/TrackRows.h"
#include "transfer/TransferServices.h"
#include "transfer/destination/DestinationBar.h"
#include "transfer/medium/Unit3.h"
#include "transfer/run/Unit2.h"

namespace {

class TransferFeature : public ::testing::Test {
protected:
    TransferFeature()
    {
        services->copying.wait = [](int) {}; // no pause between files
    }
    void addRow(const QString& name)
    {
        const QString path = fixtures::writeMp3(music.path(), name, 100);
        rows.append({name, {QStringLiteral("100"), path}, 100});
    }

    ScriptedDialogHost dialogs;
    QTemporaryDir music;
    QTemporaryDir medium;
    QWidget window;
    DestinationBar bar{&window};
    TrackRows rows;
    Options settings;
    TForm2 progress{&window};
    TForm3 check{&window};
    std::shared_ptr<TransferServices> services = std::make_shared<TransferServices>(liveTransferServices());
    TransferController controller{bar, rows, settings, progress, check, services, nullptr};
};

TEST_F(TransferFeature, TypingAFolderJudgesItsDrive)
{
    QSignalSpy judged(&controller, &TransferController::driveStatusChanged);
    QSignalSpy moved(&controller, &TransferController::destinationChanged);
    bar.Edit1->setText(medium.path());
    ASSERT_EQ(judged.count(), 1);
    EXPECT_GT(judged.at(0).at(0).value<DriveStatus>().freeBytes, 0);
    EXPECT_EQ(moved.at(0).at(0).toString(), medium.path());
    EXPECT_TRUE(bar.Label3->text().startsWith(QStringLiteral("種類："))) << bar.Label3->text().toStdString();
}

TEST_F(TransferFeature, ATransferCopiesEveryRowAndSaysSo)
{
    addRow(QStringLiteral("b.mp3"));
    addRow(QStringLiteral("a.mp3"));
    bar.Edit1->setText(medium.path());
    settings.isAutoTool = true;
    QSignalSpy running(&controller, &TransferController::runningChanged);
    QSignalSpy status(&controller, &TransferController::statusMessage);
    QSignalSpy tool(&controller, &TransferController::toolRequested);
    bool runningDuringCopy = false;
    services->copying.wait = [&](int) { runningDuringCopy = controller.isRunning(); };
    controller.transferCommand().T2Click();
    EXPECT_TRUE(runningDuringCopy);
    EXPECT_FALSE(controller.isRunning());
    ASSERT_EQ(running.count(), 2);
    EXPECT_TRUE(running.at(0).at(0).toBool());
    EXPECT_FALSE(running.at(1).at(0).toBool());
    EXPECT_EQ(fixtures::readFile(medium.filePath(QStringLiteral("b.mp3"))).size(), 100);
    EXPECT_EQ(fixtures::readFile(medium.filePath(QStringLiteral("a.mp3"))).size(), 100);
    ASSERT_EQ(status.count(), 1);
    EXPECT_FALSE(status.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(tool.count(), 1);
}

TEST_F(TransferFeature, AStopAskedForEndsTheRunAfterTheFileInHand)
{
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3"})
        addRow(QString::fromLatin1(name));
    bar.Edit1->setText(medium.path());
    controller.requestStop(); // no run: nothing to stop, and the next run is not stopped by it
    services->copying.wait = [&](int) { controller.requestStop(); };
    controller.transferCommand().T2Click();
    EXPECT_TRUE(QFile::exists(medium.filePath(QStringLiteral("1.mp3"))));
    EXPECT_FALSE(QFile::exists(medium.filePath(QStringLiteral("3.mp3"))));
}

// The verdict reads the folder once per judgement: the transfer's check keeps what it read for the
// verdict in sight, and a look that finds the folder changed is the look the check uses.
TEST_F(TransferFeature, EachJudgementReadsTheFolderOnce)
{
    addRow(QStringLiteral("a.mp3"));
    addRow(QStringLiteral("b.mp3"));
    bar.Edit1->setText(medium.path());
    int reads = 0;
    const auto live = services->orderCheck.list;
    services->orderCheck.list = [&](const QString& folder) {
        ++reads;
        return live(folder);
    };
    QSignalSpy verdict(&controller, &TransferController::verdictChanged);
    controller.transferCommand().T2Click();
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(verdict.count(), 1);

    controller.refreshVerdict();
    EXPECT_EQ(reads, 2) << "one look, which finds nothing changed";
    EXPECT_EQ(verdict.count(), 1);

    ASSERT_TRUE(QFile::remove(medium.filePath(QStringLiteral("b.mp3"))));
    controller.refreshVerdict();
    EXPECT_EQ(reads, 3) << "the look that found the change is the check's";
    ASSERT_EQ(verdict.count(), 2);
    EXPECT_EQ(verdict.at(1).at(1).toString(),
              QStringLiteral("リストのMP3ファイルのうち1個は、転送先にありません（赤い行）。"));
}

// A destination folder that is not there (its medium taken out, leaving the mount point) is
// judged neither way: no row turns red for it, the brief says it is not there, and what the last
// command found of it stays; another folder that is not there leaves no red row of the first.
TEST_F(TransferFeature, AFolderThatIsNotThereIsJudgedNeitherWay)
{
    addRow(QStringLiteral("a.mp3"));
    addRow(QStringLiteral("gone.mp3"));
    ASSERT_TRUE(QFile::remove(music.filePath(QStringLiteral("gone.mp3"))));
    const QString folder = medium.filePath(QStringLiteral("MUSIC"));
    ASSERT_TRUE(QDir().mkpath(folder));
    bar.Edit1->setText(folder);
    QSignalSpy verdict(&controller, &TransferController::verdictChanged);
    controller.transferCommand().T2Click();
    ASSERT_EQ(verdict.count(), 1);
    EXPECT_TRUE(verdict.at(0).at(2).toBool());
    const auto red = [&](int row) { return rows.data(rows.index(row, 0), TrackRows::kNotArrivedRole).toBool(); };
    ASSERT_TRUE(red(1));

    ASSERT_TRUE(QDir(folder).removeRecursively());
    addRow(QStringLiteral("new.mp3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return verdict.count() == 2; }));
    EXPECT_EQ(verdict.at(1).at(0).toString(), QStringLiteral("転送先のフォルダがありません"));
    EXPECT_FALSE(verdict.at(1).at(2).toBool()) << "it withdraws nothing";
    EXPECT_FALSE(red(0));
    EXPECT_TRUE(red(1)) << "what the run found stays";
    EXPECT_FALSE(red(2)) << "no row turns red for a folder that is not there";

    bar.Edit1->setText(medium.filePath(QStringLiteral("OTHER")));
    ASSERT_EQ(verdict.count(), 3);
    EXPECT_EQ(verdict.at(2).at(0).toString(), QStringLiteral("転送先のフォルダがありません"));
    for (int row = 0; row < rows.count(); ++row)
        EXPECT_FALSE(red(row)) << row;
}

// The verdict in sight speaks of the list as it is: a burst of changes to the rows judges the folder
// once, after it, and the files on the medium are not looked at again while its names stay.
TEST_F(TransferFeature, TheVerdictInSightFollowsTheList)
{
    // A medium that keeps its entries in the order they were made, as FAT does.
    int reads = 0;
    int mediumLooks = 0;
    const auto liveSize = services->orderCheck.size;
    services->orderCheck.keepsEntryOrder = [](const QString&) { return true; };
    services->orderCheck.list = [&](const QString&) {
        ++reads;
        return FolderNames({QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")});
    };
    services->orderCheck.size = [&](const QString& path) {
        mediumLooks += path.startsWith(medium.path()) ? 1 : 0;
        return liveSize(path);
    };
    addRow(QStringLiteral("a.mp3"));
    addRow(QStringLiteral("b.mp3"));
    addRow(QStringLiteral("c.mp3"));
    bar.Edit1->setText(medium.path());
    QSignalSpy verdict(&controller, &TransferController::verdictChanged);
    controller.transferCommand().T2Click();
    ASSERT_EQ(verdict.count(), 1);
    EXPECT_EQ(verdict.at(0).at(0).toString(), QStringLiteral("転送先：3曲すべてリストの順に並んでいます"));

    reads = 0;
    mediumLooks = 0;
    rows.move(2, 0); // c, a, b
    rows.move(2, 1); // c, b, a
    EXPECT_EQ(verdict.count(), 1) << "judged once the changes are done";
    ASSERT_TRUE(QTest::qWaitFor([&] { return verdict.count() == 2; }));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(mediumLooks, 0) << "the folder's names are as they were: its files are not looked at again";
    EXPECT_EQ(verdict.at(1).at(0).toString(), QStringLiteral("転送先：2曲がリストの順に並んでいません"));

    rows.remove(0); // b, a
    ASSERT_TRUE(QTest::qWaitFor([&] { return verdict.count() == 3; }));
    EXPECT_EQ(verdict.at(2).at(0).toString(), QStringLiteral("転送先：1曲がリストの順に並んでいません"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(verdict.count(), 3) << "the red marks a judgement sets judge nothing again";

    // A caption edited in place names another file on the medium.
    ASSERT_TRUE(rows.setData(rows.index(0, 0), QStringLiteral("x.mp3"), Qt::EditRole));
    ASSERT_TRUE(QTest::qWaitFor([&] { return verdict.count() == 4; }));
    EXPECT_EQ(verdict.at(3).at(0).toString(), QStringLiteral("転送先：1曲すべてリストの順に並んでいます・1曲なし"));
}

} // namespace
