// Whole runs onto a real FAT file system: an image made with mkfs.vfat, mounted with fusefat,
// written by the transfer, and read back with mtools, which reads the directory entries on its own.
#include "e2e/FatMedium.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

TEST_F(FatMedium, FilesStandOnTheMediumInTheListsOrder)
{
    makeImage(40000);
    mount();
    ASSERT_TRUE(QDir().mkpath(mountPoint + QStringLiteral("/MUSIC")));
    // Created in one order, named in another, listed in a third.
    const QStringList created = {QStringLiteral("c3.mp3"), QStringLiteral("a1.mp3"), QStringLiteral("e5.mp3"),
                                 QStringLiteral("b2.mp3"), QStringLiteral("d4.mp3")};
    for (const QString& name : created)
        song(name, 50000 + static_cast<int>(name.at(1).unicode()) * 1000);
    const QStringList listed = {QStringLiteral("d4.mp3"), QStringLiteral("a1.mp3"), QStringLiteral("e5.mp3"),
                                QStringLiteral("c3.mp3"), QStringLiteral("b2.mp3")};
    for (const QString& name : listed)
        form->trackList().AddFile(music.path() + QLatin1Char('/') + name);
    form->Edit1->setText(mountPoint + QStringLiteral("/MUSIC"));
    trigger("T2");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル5個は、転送先ですべてリストの順に並んでいます。"));
    unmount();
    ASSERT_FALSE(mounted);

    EXPECT_EQ(entries(QStringLiteral("MUSIC")), listed);
    for (const QString& name : listed)
        EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/") + name),
                  fixtures::readFile(music.path() + QLatin1Char('/') + name))
            << name.toStdString();
}

TEST_F(FatMedium, AFileThatDoesNotFitIsGoneAndTheEarlierOnesAreIntact)
{
    makeImage(1024);
    mount();
    const QStringList listed = {QStringLiteral("one.mp3"), QStringLiteral("two.mp3"), QStringLiteral("three.mp3"),
                                QStringLiteral("big.mp3")};
    for (int i = 0; i < 3; ++i)
        form->trackList().AddFile(song(listed[i], 200000));
    form->trackList().AddFile(song(listed[3], 700000));
    form->Edit1->setText(mountPoint);
    trigger("T2");
    EXPECT_TRUE(form->statusBar()->currentMessage().endsWith(
        QStringLiteral("リストのMP3ファイルのうち1個は、転送先にありません（赤い行）。そのうち1個は、転送先の空き容量が"
                       "足りなくなったため、転送できませんでした。")))
        << form->statusBar()->currentMessage().toStdString();
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(form->Rows->data(form->Rows->index(row, 0), TrackRows::kNotArrivedRole).toBool(), row == 3) << row;
    trigger("C1");
    form->trackList().AddFile(song(QStringLiteral("again.mp3"), 10));
    EXPECT_FALSE(form->Rows->data(form->Rows->index(0, 0), TrackRows::kNotArrivedRole).toBool())
        << "the marks last until the list changes";
    unmount();
    ASSERT_FALSE(mounted);

    EXPECT_EQ(entries(QString()), listed.mid(0, 3));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(contentOnMedium(listed[i]), fixtures::readFile(music.path() + QLatin1Char('/') + listed[i]));
}

// The check dialog shows what mdir reads from the image, in the same order; after deleting all,
// a second list lands in its own order.
TEST_F(FatMedium, TheCheckDialogShowsTheMediumsOrderAndDeleteAllMakesRoomForANewOrder)
{
    makeImage(40000);
    mount();
    ASSERT_TRUE(QDir().mkpath(mountPoint + QStringLiteral("/MUSIC")));
    const QStringList first = {QStringLiteral("b.mp3"), QStringLiteral("c.mp3"), QStringLiteral("a.mp3")};
    const QStringList second = {QStringLiteral("z.mp3"), QStringLiteral("Long name 2.mp3"), QStringLiteral("x.mp3"),
                                QStringLiteral("y.mp3")};
    for (const QString& name : first + second)
        song(name, 20000);
    const auto transfer = [&](const QStringList& names) {
        trigger("C1");
        for (const QString& name : names)
            form->trackList().AddFile(music.path() + QLatin1Char('/') + name);
        form->Edit1->setText(mountPoint + QStringLiteral("/MUSIC"));
        trigger("T2");
    };
    const auto dialogShows = [&](bool deleteAll) {
        QStringList names;
        dialogs.answerDialog(QStringLiteral("Form3"), [&](QDialog&) {
            for (int i = 0; i < Form3->ListBox1->count(); ++i)
                names << Form3->ListBox1->item(i)->text();
            if (deleteAll)
                Form3->Button2->click();
            Form3->Button1->click();
        });
        trigger("MP3D1");
        return names;
    };

    transfer(first);
    EXPECT_EQ(dialogShows(true), first);
    transfer(second);
    EXPECT_EQ(dialogShows(false), second);
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(entries(QStringLiteral("MUSIC")), second);
}

// autorun.inf and the icon land at the root of the medium, never in the destination folder.
TEST_F(FatMedium, TheAutorunFilesGoToTheRootOfTheMedium)
{
    makeImage(40000);
    mount();
    ASSERT_TRUE(QDir().mkpath(mountPoint + QStringLiteral("/MUSIC")));
    form->Edit1->setText(mountPoint + QStringLiteral("/MUSIC"));
    dialogs.answerMessage(platform::ui::ModalResult::Cancel);
    trigger("N14");
    EXPECT_FALSE(QFile::exists(mountPoint + QStringLiteral("/autorun.inf"))) << "キャンセル writes nothing";
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N14");
    const QByteArray inf = fixtures::readFile(mountPoint + QStringLiteral("/autorun.inf"));
    const QByteArray ico = fixtures::readFile(mountPoint + QStringLiteral("/Norva.ico"));
    // A medium that is removable gets no question (a loop-mounted image is not, so it is said to be).
    const auto live = services->driveStatusOf;
    services->driveStatusOf = [live](const QString& folder) {
        DriveStatus status = live(folder);
        status.type = platform::fs::DriveType::Removable;
        return status;
    };
    trigger("N14");
    EXPECT_EQ(dialogs.asked().size(), 2u);
    unmount();
    ASSERT_FALSE(mounted);

    // mdir names the folder MUSIC first (with a trailing "/"), then the two files.
    EXPECT_EQ(entries(QString()).mid(1), (QStringList{QStringLiteral("autorun.inf"), QStringLiteral("Norva.ico")}));
    EXPECT_TRUE(entries(QStringLiteral("MUSIC")).isEmpty());
    EXPECT_TRUE(contentOnMedium(QStringLiteral("autorun.inf"))
                    .startsWith("[Autorun]\r\nOPEN=" + QFile::encodeName(home->path())));
    EXPECT_EQ(contentOnMedium(QStringLiteral("autorun.inf")), inf) << "twice gives identical files";
    EXPECT_EQ(contentOnMedium(QStringLiteral("Norva.ico")), ico);
    EXPECT_EQ(ico.size(), 766);
}

// A folder where files were deleted has holes: a short name fills one, a long name (which needs
// several neighbouring entries) goes to the end, so the list [long, short] lands reversed. The end
// of the run says so, and mdir agrees.
TEST_F(FatMedium, TheEndOfARunCountsTheFilesOutOfOrder)
{
    makeImage(40000);
    transferIntoReusedSlots();
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(entries(QStringLiteral("MUSIC")),
              (QStringList{QStringLiteral("AAAA.MP3"), QStringLiteral("SHORT.MP3"), QStringLiteral("DDDD.MP3"),
                           QStringLiteral("A long name.mp3")}));
}

// The same folder put back in list order by moving entries: the list's files first, in list order
// and with the same bytes, then the others as they were, and no free slot before the last entry.
void FatMedium::reorderAndCheck(int fatBits, bool throughLink)
{
    makeImage(fatBits == 32 ? 40000 : 20000, fatBits);
    transferIntoReusedSlots();
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(QStringLiteral("「転送先をリストに合わせる」")));
    if (throughLink) { // the destination typed as a link on another file system
        const QString link = work.path() + QStringLiteral("/music-link");
        ASSERT_TRUE(QFile::link(mountPoint + QStringLiteral("/MUSIC"), link));
        form->Edit1->setText(link);
    }
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_EQ(dialogs.asked().back().message.caption, QStringLiteral("確認"));
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル2個は、転送先ですべてリストの順に並んでいます。"));
    unmount();
    ASSERT_FALSE(mounted);
    expectReordered();
}

TEST_F(FatMedium, ReorderingPutsAFat32FolderInListOrder)
{
    reorderAndCheck(32);
}

TEST_F(FatMedium, ReorderingPutsAFat16FolderInListOrder)
{
    reorderAndCheck(16, true);
}

// The medium pulled out in the middle of the moves: nothing is lost, and the next use of the
// command finishes the move back first and then puts the folder in order.
TEST_F(FatMedium, AReorderCutShortIsFinishedByTheNextOne)
{
    makeImage(40000);
    transferIntoReusedSlots();
    beforeEachMove([this](int move) {
        if (move == 3)
            pullOutMedium();
    });
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    const QString said = dialogs.asked().back().message.text;
    EXPECT_TRUE(said.contains(QStringLiteral("AAAA.MP3 を移動できません。\n"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("AAAA.MP3 は、元のフォルダにも作業フォルダ ")))
        << "the song in hand may be in neither: " << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("個のファイルが作業フォルダ")))
        << "a medium that is gone gives no count that its driver may not have written back";
    plugInAgain();
    putBackMoves();
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("中断していた並べ直しの2個のファイルを、作業フォルダから元のフォルダに戻しました。"
                             "リストのMP3ファイル2個は、転送先ですべてリストの順に並んでいます。"));
    EXPECT_FALSE(QFileInfo::exists(mountPoint + QStringLiteral("/.norva-reorder-MUSIC")));
    unmount();
    ASSERT_FALSE(mounted);
    expectReordered();
}

// The medium goes with a move in hand and its driver loses that song (as fusefat and the kernel's
// vfat can: a rename is not atomic on FAT). The box names it as one that may be in neither folder;
// with the medium back, the verdict says it is not there, and the update puts the others back and
// copies it again, all in list order.
TEST_F(FatMedium, ASongLostInFlightIsNamedAndCopiedAgain)
{
    makeImage(40000);
    transferIntoReusedSlots();
    beforeEachMove([this](int move) {
        if (move == 2)
            pullOutMedium();
    });
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    const QString said = dialogs.asked().back().message.text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("SHORT.MP3 を移動できません。"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("SHORT.MP3 は、元のフォルダにも作業フォルダ "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("「転送先をリストに合わせる」"))) << said.toStdString();
    // The driver lost the song in flight.
    run(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), mountPoint});
    mounted = false;
    ASSERT_TRUE(run(QStringLiteral("mdel"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC/SHORT.MP3")}));
    mount();
    putBackMoves();

    form->transfer().refreshVerdict(true);
    EXPECT_EQ(form->Rows->data(form->Rows->index(1, 0), Qt::ToolTipRole).toString(),
              QStringLiteral("転送先にありません。"));
    dialogs.answerMessage(platform::ui::ModalResult::Yes);
    trigger("N16");
    EXPECT_TRUE(dialogs.asked().back().message.text.startsWith(QStringLiteral("1曲をコピーし、")))
        << dialogs.asked().back().message.text.toStdString();
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(
        QStringLiteral("リストのMP3ファイル2個は、転送先ですべてリストの順に並んでいます。")))
        << form->statusBar()->currentMessage().toStdString();
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(entries(QStringLiteral("MUSIC")),
              (QStringList{QStringLiteral("A long name.mp3"), QStringLiteral("SHORT.MP3")}));
    EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/SHORT.MP3")),
              fixtures::readFile(music.path() + QStringLiteral("/SHORT.MP3")));
    expectClean();
}

// A read-only medium: the work folder cannot be made, the reason is said, nothing moves; キャンセル
// moves nothing either.
TEST_F(FatMedium, AReorderOnAReadOnlyMediumMovesNothing)
{
    makeImage(40000);
    ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
    const QString local = song(QStringLiteral("a.mp3"), 1000);
    ASSERT_TRUE(run(QStringLiteral("mcopy"), {QStringLiteral("-i"), image, local, QStringLiteral("::/MUSIC/A.MP3")}));
    mount(false);
    form->Edit1->setText(mountPoint + QStringLiteral("/MUSIC"));
    dialogs.answerMessage(platform::ui::ModalResult::Cancel);
    trigger("N15");
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_EQ(dialogs.asked().size(), 3u);
    EXPECT_TRUE(dialogs.asked().back().message.text.startsWith(QStringLiteral("並べ直すための作業フォルダ ")))
        << dialogs.asked().back().message.text.toStdString();
    EXPECT_TRUE(dialogs.asked().back().message.text.contains(QStringLiteral("ファイルは1つも動かしていません。")));
    unmount();
    EXPECT_EQ(entries(QStringLiteral("MUSIC")), QStringList{QStringLiteral("A.MP3")});
}

TEST_F(FatMedium, TheTopOfAMediumIsNotReordered)
{
    makeImage(40000);
    mount();
    form->Edit1->setText(mountPoint);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_TRUE(dialogs.asked().back().message.text.startsWith(
        QStringLiteral("転送先がメディアのいちばん上のフォルダのため、並べ直せません。")));
}

// Faults on purpose, during real runs: in every case no crash and no hang, nothing overwritten, no
// partial file where the medium is still there, and what the window says is true.

TEST_F(FatMedium, TheMediumGoesAwayInTheMiddleOfARun)
{
    makeImage(40000);
    mount();
    QStringList names;
    for (int i = 1; i <= 5; ++i) {
        names << QStringLiteral("%1.mp3").arg(i);
        form->trackList().AddFile(song(names.last(), 30000));
    }
    form->Edit1->setText(mountPoint);
    int copies = 0;
    services->copying.copy = [&](const QString& source, const QString& target) {
        if (++copies == 3) // the stick is pulled out: its file system process ends
            run(QStringLiteral("pkill"),
                {QStringLiteral("-KILL"), QStringLiteral("-f"), QStringLiteral("fusefat.*") + image});
        return alreadyFlushed(platform::fs::copyWithoutOverwrite(source, target));
    };
    trigger("T2");
    EXPECT_FALSE(Form2->isVisible()) << "the run ended";
    // The medium can no longer be read: the run's own facts are said (how many arrived, which rows
    // did not), nothing more, and they stay in sight when the folder is judged again.
    const QString said =
        QStringLiteral("MP3ファイルを2個転送しました。転送先 %1 を読めません（メディアが見つかりません）。"
                       "リストのMP3ファイルのうち3個は、コピーできませんでした（赤い行）。")
            .arg(mountPoint);
    EXPECT_EQ(form->statusBar()->currentMessage(), said);
    for (int round = 0; round < 2; ++round) {
        for (int row = 0; row < form->Rows->count(); ++row)
            EXPECT_EQ(form->Rows->data(form->Rows->index(row, 0), TrackRows::kNotArrivedRole).toBool(), row >= 2)
                << row;
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form, &activate);
        EXPECT_EQ(form->statusBar()->currentMessage(), said) << "a folder that cannot be read withdraws nothing";
    }
    run(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), mountPoint});
    mounted = false;
    // What was reported copied is on the medium, whole; nothing else is.
    EXPECT_EQ(entries(QString()), names.mid(0, 2));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(contentOnMedium(names[i]), fixtures::readFile(music.path() + QLatin1Char('/') + names[i]));
}

// Pulled out after the first song, with the second in hand: one box names that song and the
// cause, the status says how many arrived, and what arrived is whole.
TEST_F(FatMedium, APulledOutMediumIsSaidWithTheSongInHand)
{
    makeImage(40000);
    mount();
    const QStringList names = {QStringLiteral("01 Alpha.mp3"), QStringLiteral("02 Bravo.mp3"),
                               QStringLiteral("03 Charlie.mp3")};
    for (const QString& name : names)
        form->trackList().AddFile(song(name, 30000));
    form->Edit1->setText(mountPoint);
    int waits = 0;
    services->copying.wait = [&](int) {
        if (++waits == 1)
            pullOutMedium();
    };
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("T2");
    const auto& box = dialogs.asked().back().message;
    EXPECT_EQ(box.caption, QStringLiteral("エラー"));
    EXPECT_EQ(box.text, QStringLiteral("02 Bravo.mp3 をコピーできません。メディアが見つかりません。"));
    const QString said =
        QStringLiteral("MP3ファイルを1個転送しました。転送先 %1 を読めません（メディアが見つかりません）。"
                       "リストのMP3ファイルのうち2個は、コピーできませんでした（赤い行）。")
            .arg(mountPoint);
    EXPECT_EQ(form->statusBar()->currentMessage(), said);
    EXPECT_EQ(form->Rows->data(form->Rows->index(1, 0), Qt::ToolTipRole).toString(),
              QStringLiteral("コピーできませんでした（メディアが見つかりません）。"));
    EXPECT_FALSE(form->Rows->data(form->Rows->index(0, 0), TrackRows::kNotArrivedRole).toBool());
    // The list changes while the medium is out: the run's facts stay, the new row is not red.
    form->trackList().AddFile(song(QStringLiteral("04 Delta.mp3"), 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->statusBar()->currentMessage(), said);
    EXPECT_TRUE(form->Rows->data(form->Rows->index(2, 0), TrackRows::kNotArrivedRole).toBool());
    EXPECT_FALSE(form->Rows->data(form->Rows->index(3, 0), TrackRows::kNotArrivedRole).toBool());
    run(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), mountPoint});
    mounted = false;
    for (const QString& name : entries(QString()))
        EXPECT_EQ(contentOnMedium(name), fixtures::readFile(music.path() + QLatin1Char('/') + name))
            << name.toStdString();
    EXPECT_TRUE(entries(QString()).contains(names[0]));
}

// The verdict stays in sight beside the status messages, and is judged again when the user comes
// back to the window: a medium pulled out meanwhile is said to be unreadable, and no row is red.
TEST_F(FatMedium, TheVerdictInSightFollowsTheMediumAsItIsNow)
{
    makeImage(40000);
    mount();
    for (const char* name : {"a.mp3", "b.mp3"})
        form->trackList().AddFile(song(QString::fromLatin1(name), 3000));
    form->Edit1->setText(mountPoint);
    auto* verdict = form->findChild<QLabel*>(QStringLiteral("VerdictLabel"));
    ASSERT_NE(verdict, nullptr);
    EXPECT_TRUE(verdict->text().isEmpty()) << "no verdict before a command has judged the folder";
    trigger("T2");
    form->statusBar()->showMessage(QStringLiteral("another message"));
    EXPECT_EQ(verdict->text(), QStringLiteral("転送先：2曲すべてリストの順に並んでいます"));
    pullOutMedium();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form, &activate);
    EXPECT_TRUE(verdict->text().contains(QStringLiteral("読めません"))) << verdict->text().toStdString();
    for (int row = 0; row < form->Rows->count(); ++row)
        EXPECT_FALSE(form->Rows->data(form->Rows->index(row, 0), TrackRows::kNotArrivedRole).toBool()) << row;
    run(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), mountPoint});
    mounted = false;
}

// The verdict in sight speaks of the list as it is now: a row moved judges the folder again, and
// the command's sentence, no longer true, leaves the status bar; a message of another kind stays.
TEST_F(FatMedium, TheVerdictInSightFollowsTheList)
{
    makeImage(40000);
    mount();
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        form->trackList().AddFile(song(QString::fromLatin1(name), 3000));
    form->Edit1->setText(mountPoint);
    trigger("T2");
    auto* verdict = form->findChild<QLabel*>(QStringLiteral("VerdictLabel"));
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->text(), QStringLiteral("転送先：3曲すべてリストの順に並んでいます"));
    EXPECT_FALSE(form->statusBar()->currentMessage().isEmpty());

    form->trackList().selectRow(2);
    trigger("U1"); // a, c, b
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return verdict->text() == QStringLiteral("転送先：1曲がリストの順に並んでいません");
    })) << verdict->text().toStdString();
    EXPECT_TRUE(form->statusBar()->currentMessage().isEmpty()) << form->statusBar()->currentMessage().toStdString();

    form->statusBar()->showMessage(QStringLiteral("another message"));
    trigger("L1"); // a, b, c
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return verdict->text() == QStringLiteral("転送先：3曲すべてリストの順に並んでいます");
    })) << verdict->text().toStdString();
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("another message"));
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(entries(QString()),
              (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")}))
        << "a move in the list changes nothing on the medium";
}

// A medium that fills during the run: the status says the room ran out, the figures add up to the
// rows, and each row that did not fit says why.
TEST_F(FatMedium, AMediumThatFillsUpIsNamed)
{
    makeImage(2048, 12);
    mount();
    QStringList names;
    for (int i = 1; i <= 5; ++i) {
        names << QStringLiteral("song %1.mp3").arg(i);
        form->trackList().AddFile(song(names.last(), 600 * 1024));
    }
    form->Edit1->setText(mountPoint);
    trigger("T2");
    const QString said = form->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains(QStringLiteral("空き容量が足りなくなったため"))) << said.toStdString();
    int red = 0;
    for (int row = 0; row < form->Rows->count(); ++row) {
        if (!form->Rows->data(form->Rows->index(row, 0), TrackRows::kNotArrivedRole).toBool())
            continue;
        ++red;
        EXPECT_TRUE(form->Rows->data(form->Rows->index(row, 0), Qt::ToolTipRole)
                        .toString()
                        .contains(QStringLiteral("空き容量")));
    }
    EXPECT_GT(red, 0);
    EXPECT_TRUE(said.contains(QStringLiteral("リストのMP3ファイル%1個は").arg(5 - red))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("うち%1個は、転送先にありません").arg(red))) << said.toStdString();
    unmount();
    ASSERT_FALSE(mounted);
    for (const QString& name : entries(QString()))
        EXPECT_EQ(contentOnMedium(name), fixtures::readFile(music.path() + QLatin1Char('/') + name))
            << name.toStdString();
    expectClean();
}

TEST_F(FatMedium, AReadOnlyMediumTakesNothingAndSaysSo)
{
    makeImage(40000);
    mount(false);
    form->trackList().AddFile(song(QStringLiteral("a.mp3"), 3000));
    form->Edit1->setText(mountPoint);
    trigger("T2");
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイルのうち1個は、転送先にありません（赤い行）。"));
    unmount();
    EXPECT_TRUE(entries(QString()).isEmpty());
}

TEST_F(FatMedium, TheSettingsFileOnAFullMediumStaysWhole)
{
    makeImage(1024);
    mount();
    const QByteArray before = "[Option]\r\nTransWait=300\r\n";
    fixtures::writeFile(mountPoint, QStringLiteral("norva.ini"), before);
    // Fill the medium to the last byte.
    QFile filler(mountPoint + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    platform::Application::setExeName(mountPoint + QStringLiteral("/norva"));
    form->settings().MP3Folder = QString(3000, QLatin1Char('m')); // more than the medium can take
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    EXPECT_FALSE(form->close()) << "the close is abandoned";
    EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("%1/norva.ini に書き込めません.").arg(mountPoint));
    EXPECT_EQ(fixtures::readFile(mountPoint + QStringLiteral("/norva.ini")), before);
    QFile::remove(mountPoint + QStringLiteral("/filler"));
    EXPECT_TRUE(form->close()) << "with room again, the close goes through";
    EXPECT_TRUE(fixtures::readFile(mountPoint + QStringLiteral("/norva.ini")).contains("TransWait="));
    QStringList left = QDir(mountPoint).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, QStringList{QStringLiteral("norva.ini")}) << "no temporary file is left";
}

// Files the program rewrites on the medium keep their directory entries: a list saved again and the
// autorun files written again leave no free slot behind, so a transfer into the same folder still
// lands in list order after them.
TEST_F(FatMedium, RewrittenFilesLeaveNoSlotForTheNextTransfer)
{
    makeImage(40000);
    mount();
    const QStringList listed = {QStringLiteral("3.mp3"), QStringLiteral("1.mp3"), QStringLiteral("2.mp3")};
    for (const QString& name : listed)
        form->trackList().AddFile(song(name, 3000));
    form->Edit1->setText(mountPoint);
    const QString list = mountPoint + QStringLiteral("/songs.mpl");
    for (int round = 0; round < 2; ++round) {
        dialogs.answerSaveFile(list);
        trigger("S1");
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("N14");
    }
    EXPECT_TRUE(fixtures::readFile(list).endsWith("2.mp3\r\n"));
    trigger("T2");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル3個は、転送先ですべてリストの順に並んでいます。"));
    unmount();
    ASSERT_FALSE(mounted);
    EXPECT_EQ(entries(QString()),
              (QStringList{QStringLiteral("songs.mpl"), QStringLiteral("autorun.inf"), QStringLiteral("Norva.ico")}
               + listed));
}

// Deleting on a read-only medium fails: one error box with the reason, and the list still shows
// the files that are there.
TEST_F(FatMedium, ADeleteOnAReadOnlyMediumSaysWhy)
{
    makeImage(40000);
    const QString local = song(QStringLiteral("a.mp3"), 1000);
    ASSERT_TRUE(run(QStringLiteral("mcopy"), {QStringLiteral("-i"), image, local, QStringLiteral("::/A.MP3")}));
    mount(false);
    form->Edit1->setText(mountPoint);
    dialogs.answerDialog(QStringLiteral("Form3"), [&](QDialog&) {
        for (int i = 0; i < 2; ++i)
            dialogs.answerMessage(platform::ui::ModalResult::Ok);
        Form3->ListBox1->setCurrentRow(0);
        Form3->Button3->click();
        Form3->Button2->click();
        EXPECT_EQ(Form3->ListBox1->count(), 1);
        Form3->Button1->click();
    });
    trigger("MP3D1");
    ASSERT_EQ(dialogs.asked().size(), 3u) << "the dialog and two error boxes";
    for (const auto& asked : std::vector(dialogs.asked().begin() + 1, dialogs.asked().end())) {
        EXPECT_EQ(asked.message.caption, QStringLiteral("エラー"));
        EXPECT_TRUE(asked.message.text.startsWith(QStringLiteral("A.MP3 を削除できません。\n")))
            << asked.message.text.toStdString();
    }
}

// exFAT through exfat-fuse on a loop device: the mount table says only "fuseblk", and the driver
// lists the entries it made newest first; the device tells the file system, and the medium itself
// the order.
TEST_F(FatMedium, ReorderingPutsAnExfatFolderInListOrder)
{
    makeExfat(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    const auto attach = [&] { return attachExfat(); };
    const auto detach = [&] { return detachExfat(); };
    ASSERT_TRUE(attach());
    const QString folder = mountPoint + QStringLiteral("/MUSIC");
    QDir().mkpath(folder);
    for (const char* name : {"f1.mp3", "f2.mp3", "f3.mp3", "f4.mp3"})
        fixtures::writeFile(folder, QString::fromLatin1(name), QByteArray(name));
    QFile::remove(folder + QStringLiteral("/f2.mp3")); // a hole of three entries
    const QStringList listed = {QStringLiteral("A rather long file name.mp3"), QStringLiteral("s.mp3")};
    for (const QString& name : listed)
        form->trackList().AddFile(song(name, 5000));
    form->Edit1->setText(folder);
    EXPECT_TRUE(services->orderCheck.keepsEntryOrder(folder)) << "fuseblk judged by its device";
    trigger("T2");
    EXPECT_TRUE(form->statusBar()->currentMessage().startsWith(
        QStringLiteral("リストのMP3ファイルのうち1個が、転送先でリストの順に並んでいません。")))
        << form->statusBar()->currentMessage().toStdString();
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル2個は、転送先ですべてリストの順に並んでいます。"));
    // A row named in another case finds its file as the medium does; the medium's name stays.
    ASSERT_TRUE(form->Rows->setData(form->Rows->index(1, 0), QStringLiteral("S.MP3"), Qt::EditRole));
    form->Rows->move(1, 0);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル2個は、転送先ですべてリストの順に並んでいます。"));
    form->Rows->move(0, 1);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    ASSERT_TRUE(detach());

    const auto onMedium = platform::fs::readExfatFolder(image, QStringLiteral("/MUSIC"));
    ASSERT_TRUE(onMedium.has_value());
    QStringList live;
    bool deletedBeforeLive = false;
    bool deletedSeen = false;
    for (const auto& entry : *onMedium) {
        if (entry.inUse)
            live << entry.name;
        deletedBeforeLive = deletedBeforeLive || (entry.inUse && deletedSeen);
        deletedSeen = deletedSeen || !entry.inUse;
    }
    EXPECT_EQ(live,
              (listed + QStringList{QStringLiteral("f1.mp3"), QStringLiteral("f3.mp3"), QStringLiteral("f4.mp3")}));
    EXPECT_FALSE(deletedBeforeLive);
    ASSERT_TRUE(attach());
    for (const QString& name : listed)
        EXPECT_EQ(fixtures::readFile(folder + QLatin1Char('/') + name),
                  fixtures::readFile(music.path() + QLatin1Char('/') + name));
    EXPECT_EQ(fixtures::readFile(folder + QStringLiteral("/f3.mp3")), QByteArray("f3.mp3"));
    EXPECT_TRUE(detach());
    dropExfat();
}
