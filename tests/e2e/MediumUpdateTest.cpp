// Reordering and updating a real FAT medium the way careless users and awkward media meet it:
// nearly full, with subfolders, names of another case, long folder names, a full root, a run cut
// short; and bringing a medium in step with a changed list in one command.
#include <QAction>
#include <QListWidget>
#include <QStatusBar>

#include "e2e/FatMedium.h"

namespace {

// The files of a listing, in lower case: mtools writes a short name that fusefat shows in capitals
// (it does not read the flags that mark a short name as lower case).
QStringList filesCaseless(QStringList names)
{
    names.removeIf([](const QString& name) { return name.endsWith(QLatin1Char('/')); });
    for (QString& name : names)
        name = name.toLower();
    return names;
}

class MediumUpdate : public FatMedium {
protected:
    // Songs put in MUSIC by mtools in the reverse of the list's order, and the list.
    QStringList songsInReverse(const QStringList& names, int bytes = 3000)
    {
        [&] { ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")})); }();
        for (qsizetype i = names.size() - 1; i >= 0; --i)
            copyIn(song(names[i], bytes), QStringLiteral("MUSIC/") + names[i]);
        return names;
    }
    void expectWhole(const QStringList& names, const QString& folder = QStringLiteral("MUSIC/"))
    {
        for (const QString& name : names)
            EXPECT_EQ(contentOnMedium(folder + name), fixtures::readFile(music.path() + QLatin1Char('/') + name))
                << name.toStdString();
    }
};

// With little room left the work folder either gets all the room its entries need before the
// first move, or nothing moves and the message says so; never a song in neither folder.
TEST_F(MediumUpdate, ANearlyFullMediumLosesNothing)
{
    const struct {
        int freeClusters;
        int songs;
        bool reordered;
    } cases[] = {{1, 3, true}, {1, 40, false}, {3, 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.songs);
        unmount();
        makeImage(20000, 16);
        QStringList names;
        for (int i = 0; i < c.songs; ++i)
            names << QStringLiteral("Song number %1 with a long name.mp3").arg(i, 2, 10, QLatin1Char('0'));
        songsInReverse(names, 700);
        fillLeaving(c.freeClusters);
        mount();
        listAndAim(names);
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        if (!c.reordered)
            dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("N15");
        const QString said = dialogs.asked().back().message.text;
        EXPECT_EQ(said.contains(QStringLiteral("ファイルは1つも動かしていません。")), !c.reordered)
            << said.toStdString();
        unmount();
        ASSERT_FALSE(mounted);
        QStringList reversed = names;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(entries(QStringLiteral("MUSIC")), c.reordered ? names : reversed);
        expectWhole(names);
        EXPECT_EQ(entries(QString()), (QStringList{QStringLiteral("MUSIC/"), QStringLiteral("FILLER")}));
        expectClean();
    }
}

// A subfolder keeps its place and everything in it; the files around it come back in list order.
TEST_F(MediumUpdate, ASubfolderKeepsItsContents)
{
    makeImage(40000);
    const QStringList names =
        songsInReverse({QStringLiteral("one.mp3"), QStringLiteral("two.mp3"), QStringLiteral("three.mp3")});
    ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC/Album")}));
    copyIn(song(QStringLiteral("inside.mp3"), 5000), QStringLiteral("MUSIC/Album/inside.mp3"));
    mount();
    listAndAim(names);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(filesCaseless(entries(QStringLiteral("MUSIC"))), names);
    EXPECT_EQ(entries(QStringLiteral("MUSIC/Album")), QStringList{QStringLiteral("inside.mp3")});
    expectWhole({QStringLiteral("inside.mp3")}, QStringLiteral("MUSIC/Album/"));
    expectWhole(names);
    expectClean();
}

// Names another computer wrote in a case of its own match the list's rows; the medium's names keep
// their case.
TEST_F(MediumUpdate, NamesThatDifferOnlyInCaseAreMatched)
{
    makeImage(40000);
    ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
    const QStringList list = {QStringLiteral("a.mp3"), QStringLiteral("song b.mp3")};
    copyIn(song(list[1], 3000), QStringLiteral("MUSIC/SONG B.MP3"));
    copyIn(song(list[0], 3000), QStringLiteral("MUSIC/a.mp3"));
    const QStringList before = entries(QStringLiteral("MUSIC"));
    mount();
    listAndAim(list);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル2個は、転送先ですべてリストの順に並んでいます。"));
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(filesCaseless(entries(QStringLiteral("MUSIC"))), list);
    EXPECT_EQ(entries(QStringLiteral("MUSIC")).value(1), before.value(0)) << "a long name keeps its case";
    expectClean();
}

// A folder name of 245 characters leaves the work folder's name short; a full FAT16 root leaves no
// slot for a work folder at all, and nothing moves.
TEST_F(MediumUpdate, LongFolderNamesAndAFullRoot)
{
    makeImage(20000, 16, 64);
    mount();
    const QString longName(245, QLatin1Char('m'));
    ASSERT_TRUE(QDir().mkpath(mountPoint + QLatin1Char('/') + longName));
    const QStringList names = {QStringLiteral("x.mp3"), QStringLiteral("y.mp3")};
    for (const QString& name : names)
        song(name, 2000);
    form->trackList().AddFile(music.path() + QStringLiteral("/y.mp3"));
    form->trackList().AddFile(music.path() + QStringLiteral("/x.mp3"));
    form->Edit1->setText(mountPoint + QLatin1Char('/') + longName);
    trigger("T2");
    listAndAim(names);
    form->Edit1->setText(mountPoint + QLatin1Char('/') + longName);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル2個は、転送先ですべてリストの順に並んでいます。"));
    // Fill the root's fixed slots.
    int made = 0;
    while (made < 100 && QFile(mountPoint + QStringLiteral("/F%1").arg(made)).open(QIODevice::WriteOnly))
        ++made;
    ASSERT_LT(made, 100) << "the root is full";
    form->Rows->move(1, 0);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_TRUE(dialogs.asked().back().message.text.contains(QStringLiteral("ファイルは1つも動かしていません。")))
        << dialogs.asked().back().message.text.toStdString();
    unmount();
    ASSERT_FALSE(mounted);
    expectClean();
}

// A reorder cut short by a pulled-out medium, then a transfer: the parked files go back first and
// are not copied again; the status bar says so.
TEST_F(MediumUpdate, ARunCutShortThenATransferCopiesNothingTwice)
{
    makeImage(40000);
    const QStringList names = songsInReverse(
        {QStringLiteral("1.mp3"), QStringLiteral("2.mp3"), QStringLiteral("3.mp3"), QStringLiteral("4.mp3")});
    mount();
    listAndAim(names);
    beforeEachMove([this](int move) {
        if (move == 3)
            pullOutMedium();
    });
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    plugInAgain();
    putBackMoves();
    trigger("T2");
    EXPECT_TRUE(form->statusBar()->currentMessage().startsWith(
        QStringLiteral("中断していた並べ直しの2個のファイルを、作業フォルダから元のフォルダに戻しました。")))
        << form->statusBar()->currentMessage().toStdString();
    unmount();
    ASSERT_FALSE(mounted);
    QStringList onMedium = filesCaseless(entries(QStringLiteral("MUSIC")));
    onMedium.sort();
    EXPECT_EQ(onMedium, names);
    EXPECT_EQ(entries(QString()), QStringList{QStringLiteral("MUSIC/")});
    expectWhole(names);
    expectClean();
}

// A reorder stopped halfway, then the check dialog: the parked files go back before the folder is
// listed, so the dialog shows every file and the work folder is gone.
TEST_F(MediumUpdate, TheCheckDialogShowsEveryFileOfARunCutShort)
{
    makeImage(40000);
    const QStringList names = songsInReverse(
        {QStringLiteral("1.mp3"), QStringLiteral("2.mp3"), QStringLiteral("3.mp3"), QStringLiteral("4.mp3")});
    mount();
    listAndAim(names);
    beforeEachMove([&](int move) {
        if (move == 3)
            QMetaObject::invokeMethod(
                form, [] { Form2->Button1->click(); }, Qt::BlockingQueuedConnection);
    });
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    putBackMoves();
    QStringList listed;
    dialogs.answerDialog(QStringLiteral("Form3"), [&](QDialog&) {
        for (int i = 0; i < Form3->ListBox1->count(); ++i)
            listed << Form3->ListBox1->item(i)->text();
        Form3->Button1->click();
    });
    trigger("MP3D1");
    listed = filesCaseless(listed);
    listed.sort();
    EXPECT_EQ(listed, names);
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("中断していた並べ直しの3個のファイルを、作業フォルダから元のフォルダに戻しました。"));
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(entries(QString()), QStringList{QStringLiteral("MUSIC/")});
    expectClean();
}

// The reorder runs under the progress dialog with the window held; 中止 stops between two moves, the
// status bar says where the files wait, and the next command puts them back.
TEST_F(MediumUpdate, StopLeavesTheFilesWaitingAndTheNextCommandFinishes)
{
    makeImage(40000);
    const QStringList names = songsInReverse(
        {QStringLiteral("1.mp3"), QStringLiteral("2.mp3"), QStringLiteral("3.mp3"), QStringLiteral("4.mp3")});
    mount();
    listAndAim(names);
    int moves = 0;
    bool held = true;
    QString shown;
    // The moves run off the GUI thread; what the window shows is read on its own thread.
    beforeEachMove([&](int move) {
        QMetaObject::invokeMethod(
            form,
            [&] {
                moves = move;
                held = held && !form->findChild<QAction*>(QStringLiteral("T2"))->isEnabled();
                if (move == 3) {
                    shown = Form2->Label1->text();
                    Form2->Button1->click();
                }
            },
            Qt::BlockingQueuedConnection);
    });
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_EQ(moves, 3) << "the move under way is finished, no other begins";
    EXPECT_TRUE(held) << "a second command waits for the run";
    EXPECT_EQ(shown.toLower(), QStringLiteral("(3/4) 3.mp3"));
    const QString status = form->statusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith(QStringLiteral("並べ直しを中止しました。3個のファイルが作業フォルダ ")))
        << status.toStdString();
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("T2"))->isEnabled());
    putBackMoves();
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N16");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("中断していた並べ直しの3個のファイルを、作業フォルダから元のフォルダに戻しました。"
                             "リストのMP3ファイル4個は、転送先ですべてリストの順に並んでいます。"));
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(filesCaseless(entries(QStringLiteral("MUSIC"))), names);
    EXPECT_EQ(entries(QString()), QStringList{QStringLiteral("MUSIC/")});
    expectClean();
}

// Eight songs transferred, then the list changed: two inserted, one removed, one moved. One command
// makes the folder hold the new list in its order; the removed song goes only when the user says so,
// and otherwise stays after the list's songs. キャンセル changes nothing.
TEST_F(MediumUpdate, TheUpdateBringsTheMediumInStepWithAChangedList)
{
    for (const auto answer :
         {platform::ui::ModalResult::Cancel, platform::ui::ModalResult::Yes, platform::ui::ModalResult::No}) {
        SCOPED_TRACE(static_cast<int>(answer));
        unmount();
        makeImage(40000);
        ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
        mount();
        QStringList first;
        for (int i = 1; i <= 8; ++i)
            first << QStringLiteral("Track %1.mp3").arg(i);
        for (const QString& name : first)
            song(name, 4000 + name.size());
        listAndAim(first);
        trigger("T2");
        // The new list: 8 first, a new song after 1, 4 gone, another new song after 6.
        const QStringList changed = {
            QStringLiteral("Track 8.mp3"), QStringLiteral("Track 1.mp3"), QStringLiteral("New A.mp3"),
            QStringLiteral("Track 2.mp3"), QStringLiteral("Track 3.mp3"), QStringLiteral("Track 5.mp3"),
            QStringLiteral("Track 6.mp3"), QStringLiteral("New B.mp3"),   QStringLiteral("Track 7.mp3")};
        song(QStringLiteral("New A.mp3"), 6000);
        song(QStringLiteral("New B.mp3"), 7000);
        listAndAim(changed);
        dialogs.answerMessage(answer);
        trigger("N16");
        const auto& question = dialogs.asked().back().message;
        EXPECT_EQ(question.caption, QStringLiteral("確認"));
        EXPECT_TRUE(question.text.startsWith(
            QStringLiteral("2曲をコピーし、リストにない1個のファイルを削除して、リストの順に並べ直します。")))
            << question.text.toStdString();
        EXPECT_TRUE(question.text.contains(QStringLiteral("\n　Track 4.mp3")));
        EXPECT_EQ(question.buttons, platform::ui::mbYes | platform::ui::mbNo | platform::ui::mbCancel);
        if (answer == platform::ui::ModalResult::Cancel) {
            EXPECT_EQ(QDir(mountPoint + QStringLiteral("/MUSIC")).entryList(QDir::Files).size(), 8);
        } else {
            EXPECT_EQ(form->statusBar()->currentMessage(),
                      QStringLiteral("リストのMP3ファイル9個は、転送先ですべてリストの順に並んでいます。"));
        }
        if (answer == platform::ui::ModalResult::Yes) { // the same command again: nothing to do, nothing asked
            const size_t asked = dialogs.asked().size();
            trigger("N16");
            EXPECT_EQ(dialogs.asked().size(), asked);
            EXPECT_EQ(form->statusBar()->currentMessage(),
                      QStringLiteral("転送先はすでにリストと同じです。リストのMP3ファイル9個は、転送先ですべてリストの"
                                     "順に並んでいます。"));
        }
        unmount();
        ASSERT_FALSE(mounted);
        const QStringList onMedium = entries(QStringLiteral("MUSIC"));
        if (answer == platform::ui::ModalResult::Cancel)
            EXPECT_EQ(onMedium, first);
        else if (answer == platform::ui::ModalResult::Yes)
            EXPECT_EQ(onMedium, changed);
        else
            EXPECT_EQ(onMedium, changed + QStringList{QStringLiteral("Track 4.mp3")});
        expectWhole(onMedium);
        const auto folderSlots = fixtures::fatFolderSlots(image, QStringLiteral("MUSIC"));
        ASSERT_TRUE(folderSlots.has_value());
        if (answer != platform::ui::ModalResult::Cancel) {
            EXPECT_TRUE(fixtures::noHoleBeforeTheLastEntry(*folderSlots)) << "the next transfer lands at the end";
        }
        expectClean();
    }
}

} // namespace
