// The rules of a transfer run, without a window: a view that records and a copy that only lists.
#include "transfer/run/TransferEngine.h"

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <QStringList>

#include "support/QtPrinters.h"
#include "tracklist/TrackRows.h"

namespace {

class RecordingView : public TransferView {
public:
    bool stopRequested() const override { return stop; }
    void showPass(int number, int count, const QString& caption) override
    {
        // The text comes from progressText, so the lines the tests expect, such as "show (1/2)
        // b.mp3", also pin its format.
        events << QStringLiteral("show ") + progressText(number, count, caption);
    }
    void passDone(int position) override { events << QStringLiteral("done %1").arg(position); }
    QString destination() const override { return folder; }
    // Turns count from 1 and the counter goes up before the callback runs. With two turns per
    // file, turn 1 falls in the first pass before its copy, turn 2 comes once the first copy has
    // its target, and turn 3 falls in the second pass after its caption is shown but before its
    // copy. The tests pick their moment by these numbers.
    void processMessages() override
    {
        ++messageTurns;
        if (onMessages)
            onMessages(messageTurns);
    }

    bool stop = false;
    // Has no trailing slash, while another test sets a folder that ends in one; the expected
    // targets have a single slash before the file name in both cases.
    QString folder = QStringLiteral("/media/stick/MUSIC");
    int messageTurns = 0;
    // Lets a test act in the middle of a run, as a user could while messages are processed: change
    // the rows, the folder or the stop flag. Left empty, a turn is just counted.
    std::function<void(int turn)> onMessages;
    QStringList events;
};

class Engine : public ::testing::Test {
protected:
    void add(const QString& caption, const QString& source)
    {
        rows.append(TrackRow{caption, {QStringLiteral("1,000"), source}, 1000});
    }
    // The copy records itself and hands back a flush that records itself when awaited (and fails
    // for the names in failFlush); the flush is awaited where the run settles a file.
    std::vector<TransferPass> run(int transWait = 0, bool numbered = false)
    {
        TransferSeams seams;
        // The throw comes before the log line, so a failed copy leaves no "copy" event. The
        // returned flush keeps its own copy of target, because it is called after this call has
        // returned.
        seams.copy = [this](const QString& source, const QString& target) -> FlushCopy {
            if (failCopy)
                throw std::runtime_error("copy failed");
            view.events << QStringLiteral("copy %1 -> %2").arg(source, target);
            return [this, target] {
                view.events << QStringLiteral("flush ") + target;
                return !failFlush.contains(target.section(QLatin1Char('/'), -1));
            };
        };
        // Hands the flush back unstarted, so it runs in the awaiting call and not in the
        // background. This keeps the order of events the same on every run.
        seams.startFlush = [](FlushCopy flush) { return flush; };
        seams.wait = [this](int ms) { view.events << QStringLiteral("wait %1").arg(ms); };
        seams.sync = [this](const QString& folder) { synced << folder; };
        TransferEngine engine(rows, view, seams);
        engine.numberNames(numbered);
        return engine.run(transWait);
    }
    TrackRows rows;
    RecordingView view;
    QStringList synced;
    bool failCopy = false;
    QStringList failFlush;
};

TEST_F(Engine, EachRowInListOrderWithItsProgressAndWait)
{
    add(QStringLiteral("b.mp3"), QStringLiteral("/music/b.mp3"));
    add(QStringLiteral("a.mp3"), QStringLiteral("/music/a.mp3"));
    run(250);
    // While b's flush is in flight a is copied; b counts (bar, wait) once its flush returned.
    const QStringList expected = {
        QStringLiteral("show (1/2) b.mp3"),
        QStringLiteral("copy /music/b.mp3 -> /media/stick/MUSIC/b.mp3"),
        QStringLiteral("show (2/2) a.mp3"),
        QStringLiteral("copy /music/a.mp3 -> /media/stick/MUSIC/a.mp3"),
        QStringLiteral("flush /media/stick/MUSIC/b.mp3"),
        QStringLiteral("done 1"),
        QStringLiteral("wait 250"),
        QStringLiteral("flush /media/stick/MUSIC/a.mp3"),
        QStringLiteral("done 2"),
        QStringLiteral("wait 250"),
    };
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(view.messageTurns, 4) << "messages are processed twice per file";
    EXPECT_EQ(synced, QStringList{QStringLiteral("/media/stick/MUSIC")});
}

TEST_F(Engine, TheWaitStaysWithinTheOptionsRange)
{
    // Values inside 0 to 10000 pass unchanged and others move to the nearer end: 20000 gives
    // 10000, -5 gives 0. INT_MIN is there because negating it would overflow.
    const std::pair<int, int> cases[] = {{0, 0}, {100, 100}, {10000, 10000}, {20000, 10000}, {-5, 0}, {INT_MIN, 0}};
    for (const auto& [setting, used] : cases)
        EXPECT_EQ(transferWaitMs(setting), used) << setting;
}

TEST_F(Engine, RowsAreCountedAfreshAtEachPass)
{
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3"})
        add(QString::fromLatin1(name), QStringLiteral("/m/") + QString::fromLatin1(name));
    // While the first file's pass processes messages, the user adds a row, then removes two.
    view.onMessages = [this](int turn) {
        // The first pass has already shown (1/3), so the new row is first seen in the total of the
        // second, (2/4).
        if (turn == 1)
            add(QStringLiteral("4.mp3"), QStringLiteral("/m/4.mp3"));
        // Turn 3 lies in the second pass. The higher index goes first so that the other stays
        // valid; two rows are then left, the second file is still copied, and there is no third
        // pass.
        if (turn == 3) {
            rows.remove(3);
            rows.remove(2);
        }
    };
    run();
    EXPECT_EQ(view.events.filter(QStringLiteral("show")),
              (QStringList{QStringLiteral("show (1/3) 1.mp3"), QStringLiteral("show (2/4) 2.mp3")}));
    EXPECT_EQ(view.events.filter(QStringLiteral("copy")).size(), 2);
}

TEST_F(Engine, ARowRemovedJustBeforeItsCopyEndsTheRun)
{
    add(QStringLiteral("1.mp3"), QStringLiteral("/m/1.mp3"));
    add(QStringLiteral("2.mp3"), QStringLiteral("/m/2.mp3"));
    view.onMessages = [this](int turn) {
        // Index 1 is the row of the pass under way: its caption is already shown, but the row is
        // gone when the copy is due.
        if (turn == 3)
            rows.remove(1);
    };
    run();
    EXPECT_EQ(view.events.filter(QStringLiteral("copy")).size(), 1);
    EXPECT_TRUE(view.events.contains(QStringLiteral("show (2/2) 2.mp3")));
    EXPECT_EQ(view.events.filter(QStringLiteral("done")), QStringList{QStringLiteral("done 1")})
        << "the file in flight still settles";
}

TEST_F(Engine, TheDestinationIsReadAtEachCopy)
{
    add(QStringLiteral("1.mp3"), QStringLiteral("/m/1.mp3"));
    add(QStringLiteral("2.mp3"), QStringLiteral("/m/2.mp3"));
    view.onMessages = [this](int turn) {
        if (turn == 2)
            view.folder = QStringLiteral("/media/card/");
    };
    run();
    EXPECT_EQ(view.events.filter(QStringLiteral("copy")),
              (QStringList{QStringLiteral("copy /m/1.mp3 -> /media/stick/MUSIC/1.mp3"),
                           QStringLiteral("copy /m/2.mp3 -> /media/card/2.mp3")}));
    // The card was written to last yet is expected first, so this order is not the order of
    // writing.
    EXPECT_EQ(synced, (QStringList{QStringLiteral("/media/card/"), QStringLiteral("/media/stick/MUSIC")}))
        << "every folder written to is flushed";
}

TEST_F(Engine, ACaptionThatIsNoPlainFileNameFailsItsPass)
{
    // These would leave the destination folder, land in a subfolder, or name no file at all. They
    // share one source, so a copy of any of them would show up in the list of copies below.
    const char* unsafe[] = {"../escape.mp3", "sub/x.mp3", "..", ".", ""};
    for (const char* caption : unsafe)
        add(QString::fromUtf8(caption), QStringLiteral("/m/x.mp3"));
    add(QStringLiteral("ok.mp3"), QStringLiteral("/m/ok.mp3"));
    run(7);
    EXPECT_EQ(view.events.filter(QStringLiteral("copy")),
              QStringList{QStringLiteral("copy /m/ok.mp3 -> /media/stick/MUSIC/ok.mp3")});
    EXPECT_EQ(view.events.filter(QStringLiteral("done")).size(), 6) << "the bar still advances";
    EXPECT_EQ(view.events.filter(QStringLiteral("wait 7")).size(), 6) << "and the wait still follows";
}

TEST_F(Engine, StopIsSeenAtTheTopOfTheNextPass)
{
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3"})
        add(QString::fromLatin1(name), QStringLiteral("/m/") + QString::fromLatin1(name));
    // The click arrives while the second pass processes messages before its copy.
    view.onMessages = [this](int turn) {
        if (turn == 3)
            view.stop = true;
    };
    run();
    EXPECT_EQ(view.events.filter(QStringLiteral("copy")).size(), 2) << "that copy still happens";
    // A wait of 0 is still handed to the wait function, so these lines count the settled files,
    // including the one copied after the stop was set.
    EXPECT_EQ(view.events.filter(QStringLiteral("wait")).size(), 2);
    EXPECT_EQ(synced.size(), 1);

    view.events.clear();
    synced.clear();
    view.stop = true;
    run();
    EXPECT_TRUE(view.events.isEmpty()) << "a stop already set ends the run before the first file";
    EXPECT_TRUE(synced.isEmpty());
}

TEST_F(Engine, AFileWhoseFlushFailsCountsAsNotCopied)
{
    add(QStringLiteral("1.mp3"), QStringLiteral("/m/1.mp3"));
    add(QStringLiteral("2.mp3"), QStringLiteral("/m/2.mp3"));
    // Matched against the last part of the target path, so the plain file name is enough.
    failFlush << QStringLiteral("1.mp3");
    const std::vector<TransferPass> passes = run();
    // A failed flush does not end the run: there is one result per row, in list order, and the
    // failure stays with its own row.
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_FALSE(passes[0].copied);
    EXPECT_TRUE(passes[1].copied);
    EXPECT_EQ(view.events.filter(QStringLiteral("done")).size(), 2) << "the bar moves either way";
}

TEST_F(Engine, TheFlushRunsWhenTheRunEndsByAnError)
{
    add(QStringLiteral("1.mp3"), QStringLiteral("/m/1.mp3"));
    add(QStringLiteral("2.mp3"), QStringLiteral("/m/2.mp3"));
    // Assigned at every turn, so it is false for the first copy and true just before the second.
    // The first file has then been written, which is why its folder must still be synced although
    // run() throws.
    view.onMessages = [this](int turn) { failCopy = turn == 3; };
    EXPECT_THROW(run(), std::runtime_error);
    EXPECT_EQ(synced, QStringList{QStringLiteral("/media/stick/MUSIC")});
}

// Numbered names: each copy lands under its place in the list, two rows of one caption under two
// names; a numbered name longer than a medium holds is never cut: that row fails, the rest go on.
TEST_F(Engine, NumberedNamesAreCopiedAndNeverCutToFit)
{
    add(QStringLiteral("Intro.mp3"), QStringLiteral("/a/Intro.mp3"));
    // The caption is 252 + 4 = 256 characters long, and a prefix like "002 " would make it 260.
    add(QString(252, QLatin1Char('x')) + QStringLiteral(".mp3"), QStringLiteral("/a/long.mp3"));
    add(QStringLiteral("Intro.mp3"), QStringLiteral("/b/Intro.mp3"));
    const std::vector<TransferPass> passes = run(0, true);
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_TRUE(view.events.contains(QStringLiteral("copy /a/Intro.mp3 -> /media/stick/MUSIC/001 Intro.mp3")));
    EXPECT_TRUE(view.events.contains(QStringLiteral("copy /b/Intro.mp3 -> /media/stick/MUSIC/003 Intro.mp3")));
    EXPECT_TRUE(view.events.contains(QStringLiteral("show (1/3) Intro.mp3"))) << "the list's caption in the dialog";
    EXPECT_FALSE(passes[1].copied);
    EXPECT_EQ(passes[1].error, ENAMETOOLONG);
    EXPECT_EQ(passes[1].caption, rows.row(1).caption);
    // The caption is all x's, so "long.mp3" occurs just in the source path, which a copy event
    // would have logged.
    EXPECT_EQ(view.events.filter(QStringLiteral("long.mp3")).size(), 0) << "nothing copied under a cut name";
}

} // namespace
