// Numbered names on a real FAT medium: the songs' names begin with their place in the list, so that
// players that sort a folder by name play the list in order too. Read back by mtools: directory
// order and the long names sorted as bytes both equal the list, after every command.
#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>

#include "e2e/FatMedium.h"
#include "options/UOption.h"

namespace {

class NumberedNames : public FatMedium {
protected:
    // The list's songs as they should stand: "001 caption", … in list order.
    static QStringList numbered(const QStringList& captions)
    {
        QStringList names;
        const int width = std::max(3, static_cast<int>(QString::number(captions.size()).size()));
        for (qsizetype i = 0; i < captions.size(); ++i)
            names << QStringLiteral("%1 ").arg(i + 1, width, 10, QLatin1Char('0')) + captions[i];
        return names;
    }
    // The folder's MP3 files in directory order.
    QStringList songsOnMedium()
    {
        QStringList songs = entries(QStringLiteral("MUSIC"));
        songs.removeIf([](const QString& name) { return !name.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive); });
        return songs;
    }
    // Unmounted, the medium as another reader sees it: in list order by entries and by names sorted
    // as bytes, each song whole, the playlist naming each once as it stands, the file system clean.
    void expectInOrder(const QStringList& names, const QStringList& sources, bool sortedToo = true)
    {
        unmount();
        ASSERT_FALSE(mounted);
        const QStringList songs = songsOnMedium();
        EXPECT_EQ(songs, names);
        QList<QByteArray> sorted;
        for (const QString& name : songs)
            sorted << name.toUtf8();
        std::sort(sorted.begin(), sorted.end());
        QStringList byName;
        for (const QByteArray& name : sorted)
            byName << QString::fromUtf8(name);
        if (sortedToo) {
            EXPECT_EQ(byName, names) << "sorted by name";
        }
        for (qsizetype i = 0; i < names.size() && i < sources.size(); ++i)
            EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/") + names[i]),
                      fixtures::readFile(music.path() + QLatin1Char('/') + sources[i]))
                << names[i].toStdString();
        QByteArray playlist;
        for (const QString& name : names)
            playlist += name.toUtf8() + "\r\n";
        EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/MUSIC.m3u")), "#EXTM3U\r\n" + playlist);
        expectClean();
        mount();
    }
    // Rows in the list as captions.
    QStringList captions()
    {
        QStringList names;
        for (int row = 0; row < form->Rows->count(); ++row)
            names << form->Rows->caption(row);
        return names;
    }
    void listAndAimNumbered(const QStringList& names)
    {
        form->settings().isNumberNames = true;
        form->settings().isWritePlaylist = true;
        listAndAim(names);
    }
};

// A list whose captions sort in another order than the list: Zebra before Apple, names numbered
// by hand that collide, one name twice from two albums, names that differ only in case. The
// transfer, then the list changed (moved, added, removed) and 合わせる, then the option off and
// 合わせる again: every time the medium plays the list in order by entries and by names.
TEST_F(NumberedNames, EveryOrderAgreesWithTheListAfterEveryCommand)
{
    for (const int fatBits : {32, 16}) {
        SCOPED_TRACE(fatBits);
        unmount();
        makeImage(fatBits == 32 ? 40000 : 20000, fatBits);
        ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
        mount();
        QDir(music.path()).removeRecursively();
        QDir().mkpath(music.path());
        QDir().mkpath(music.path() + QStringLiteral("/other"));
        const QStringList first = {QStringLiteral("Zebra.mp3"), QStringLiteral("Apple.mp3"),
                                   QStringLiteral("01 Intro.mp3"), QStringLiteral("2 Intro.mp3"),
                                   QStringLiteral("apple.mp3")};
        for (const QString& name : first)
            song(name, 3000 + name.size() + (name.startsWith(QLatin1Char('a')) ? 7 : 0));
        // The same caption again, another album's song.
        const QString other = fixtures::writeFile(music.path() + QStringLiteral("/other"), QStringLiteral("Zebra.mp3"),
                                                  QByteArray(4321, 'z'));
        listAndAimNumbered(first);
        form->trackList().AddFile(other);
        const size_t asked = dialogs.asked().size();
        trigger("T2");
        EXPECT_EQ(
            form->statusBar()->currentMessage(),
            QStringLiteral("リストのMP3ファイル6個は、転送先ですべてリストの順に並んでいます。プレイリスト MUSIC.m3u "
                           "を書きました。"));
        EXPECT_EQ(dialogs.asked().size(), asked) << "two rows of one caption get two names: nothing asked";
        const QStringList firstNames = numbered(captions());
        expectInOrder(firstNames, first + QStringList{QStringLiteral("other/Zebra.mp3")});

        // The list changed: the other album's Zebra second, Apple gone, a new song inserted.
        form->Rows->move(5, 1);
        form->Rows->remove(2); // Apple.mp3
        form->trackList().AddFile(song(QStringLiteral("Mango.mp3"), 5555));
        form->Rows->move(form->Rows->count() - 1, 2);
        const QStringList second = captions();
        // The transfer copies the new song alone; the songs whose number changed are there, out of place.
        trigger("T2");
        const QString said = form->statusBar()->currentMessage();
        EXPECT_TRUE(
            said.contains(QStringLiteral("リストのMP3ファイルのうち4個は、転送先でリストでの位置と合わない名前に"
                                         "なっています（赤い行）。「転送先をリストに合わせる」で名前も直せます。")))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("転送先にありません"))) << said.toStdString();
        EXPECT_TRUE(form->Rows->row(3).notArrived);
        EXPECT_EQ(form->Rows->row(3).notArrivedReason,
                  QStringLiteral("転送先では 003 01 Intro.mp3 という名前で、リストでの位置と合っていません。"));
        EXPECT_TRUE(QFileInfo::exists(mountPoint + QStringLiteral("/MUSIC/003 Mango.mp3")));
        EXPECT_EQ(QDir(mountPoint + QStringLiteral("/MUSIC")).entryList({QStringLiteral("*.mp3")}).size(), 7)
            << "nothing copied twice";
        // The question closed by its close box (or Esc): nothing renamed, moved or deleted.
        const QStringList beforeClose = QDir(mountPoint + QStringLiteral("/MUSIC")).entryList(QDir::Files);
        dialogs.answerMessage(platform::ui::ModalResult::None);
        trigger("N16");
        EXPECT_EQ(QDir(mountPoint + QStringLiteral("/MUSIC")).entryList(QDir::Files), beforeClose);
        dialogs.answerMessage(platform::ui::ModalResult::Yes);
        trigger("N16");
        const QString question = dialogs.asked().back().message.text;
        EXPECT_TRUE(question.startsWith(QStringLiteral(
            "リストにない1個のファイルを削除して、リストの順に並べ直します。\n"
            "4曲のファイル名を、オプションの設定に合わせて付け直します（リストでの番号を付けた名前）。")))
            << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("\n　002 Apple.mp3"))) << "the song the list lost";
        EXPECT_EQ(
            form->statusBar()->currentMessage(),
            QStringLiteral("リストのMP3ファイル6個は、転送先ですべてリストの順に並んでいます。プレイリスト MUSIC.m3u "
                           "を書きました。"));
        QStringList sources = second;
        sources[1] = QStringLiteral("other/Zebra.mp3");
        expectInOrder(numbered(second), sources);

        // The option off: the verdict sees bare names only; the next 合わせる takes the numbers
        // away, copying and deleting nothing but the row the list lost.
        form->Rows->remove(1); // two rows of one caption cannot both stand under it
        auto* verdict = form->findChild<QLabel*>(QStringLiteral("VerdictLabel"));
        ASSERT_NE(verdict, nullptr);
        // The option turned off in its dialog (the close box first: nothing changes); the medium
        // is not touched, and the verdict in sight judges bare names at once.
        dialogs.answerDialog(QStringLiteral("OptionBox"), [](QDialog& dialog) { dialog.reject(); });
        trigger("O2");
        EXPECT_TRUE(form->settings().isNumberNames);
        dialogs.answerDialog(QStringLiteral("OptionBox"), [](QDialog&) {
            OptionBox->CheckBox5->setChecked(false);
            OptionBox->Button1->click();
        });
        trigger("O2");
        EXPECT_FALSE(form->settings().isNumberNames);
        EXPECT_EQ(verdict->text(), QStringLiteral("転送先：5曲なし"));
        dialogs.answerMessage(platform::ui::ModalResult::Yes);
        trigger("N16");
        const QString back = dialogs.asked().back().message.text;
        EXPECT_TRUE(back.startsWith(QStringLiteral("リストにない1個のファイルを削除して、リストの順に並べ直します。")))
            << back.toStdString();
        EXPECT_TRUE(back.contains(
            QStringLiteral("5曲のファイル名を、オプションの設定に合わせて付け直します（番号のない名前）")))
            << back.toStdString();
        expectInOrder(captions(), captions(), false);
    }
}

// The medium pulled out in either half of a renaming reorder: every song whole in one of the two
// folders under one of its two names, and the next 並べ直す puts each under its new name in order.
TEST_F(NumberedNames, APullDuringARenamingReorderLosesNothing)
{
    for (const int pullAt : {4, 10}) { // of 12 moves: out, then back
        SCOPED_TRACE(pullAt);
        unmount();
        makeImage(40000, 32);
        ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
        mount();
        QStringList list;
        for (int i = 1; i <= 6; ++i)
            list << QStringLiteral("Song %1.mp3").arg(QChar(u'F' - i));
        for (qsizetype i = 0; i < list.size(); ++i)
            song(list[i], 2000 + static_cast<int>(i));
        listAndAimNumbered(list);
        trigger("T2");
        const QStringList before = numbered(list);
        std::reverse(list.begin(), list.end());
        listAndAim(list);
        const QStringList after = numbered(list);
        beforeEachMove([this, pullAt](int move) {
            if (move == pullAt)
                pullOutMedium();
        });
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("N15");
        EXPECT_TRUE(dialogs.asked().back().message.text.contains(QStringLiteral("を移動できません。")))
            << dialogs.asked().back().message.text.toStdString();
        plugInAgain();
        putBackMoves();
        unmount();
        QStringList everywhere = entries(QStringLiteral("MUSIC")) + entries(QStringLiteral(".norva-work"));
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString old = before[before.size() - 1 - i];
            EXPECT_EQ(everywhere.count(old) + everywhere.count(after[i]), 1) << after[i].toStdString();
        }
        expectClean();
        mount();
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("N15");
        EXPECT_TRUE(form->statusBar()->currentMessage().contains(
            QStringLiteral("リストのMP3ファイル6個は、転送先ですべてリストの順に並んでいます。")))
            << form->statusBar()->currentMessage().toStdString();
        expectInOrder(after, list);
        EXPECT_FALSE(entries(QString()).join(QLatin1Char(' ')).contains(QStringLiteral(".norva-work")));
    }
}

// exFAT through exfat-fuse: Japanese names and names that differ only in case, numbered, read back
// from the image in directory order and by name; then the list reversed and 合わせる.
TEST_F(NumberedNames, JapaneseNamesOnExfatPlayInListOrder)
{
    makeExfat(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(attachExfat());
    const QString folder = mountPoint + QStringLiteral("/MUSIC");
    QDir().mkpath(folder);
    QStringList list = {QStringLiteral("夜明け.mp3"), QStringLiteral("さくら.mp3"), QStringLiteral("Ämne.mp3"),
                        QStringLiteral("ämne.mp3"), QStringLiteral("アルバム 01.mp3")};
    for (qsizetype i = 0; i < list.size(); ++i)
        song(list[i], 2500 + static_cast<int>(i));
    form->settings().isNumberNames = true;
    listAndAim(list);
    trigger("T2");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル5個は、転送先ですべてリストの順に並んでいます。"));
    std::reverse(list.begin(), list.end());
    listAndAim(list);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N16");
    EXPECT_TRUE(dialogs.asked().back().message.text.contains(QStringLiteral("4曲のファイル名を")));
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル5個は、転送先ですべてリストの順に並んでいます。"));
    ASSERT_TRUE(detachExfat());
    const QStringList names = numbered(list);
    const QStringList onMedium = exfatEntries(QStringLiteral("/MUSIC"));
    EXPECT_EQ(onMedium, names);
    QList<QByteArray> sorted;
    for (const QString& name : onMedium)
        sorted << name.toUtf8();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.value(0), names[0].toUtf8());
    EXPECT_EQ(sorted.value(4), names[4].toUtf8());
    ASSERT_TRUE(attachExfat());
    for (qsizetype i = 0; i < list.size(); ++i)
        EXPECT_EQ(fixtures::readFile(folder + QLatin1Char('/') + names[i]),
                  fixtures::readFile(music.path() + QLatin1Char('/') + list[i]));
    EXPECT_TRUE(detachExfat());
    dropExfat();
}

// Numbered names on a medium with one free cluster and a subfolder: the question cancelled changes
// nothing; then either every song is renamed in list order, or nothing moves and the box says why:
// names that would need more room than is certain, or no room for the work folder. The subfolder
// keeps its place and contents; the file system is clean.
TEST_F(NumberedNames, OneFreeClusterAndASubfolder)
{
    const struct {
        int songs;
        const char* pattern; // 17 characters take as many slots numbered; 14 may take one more
        const char* refusal; // "" when renamed
    } cases[] = {{3, "Song %1 xyzab.mp3", ""},
                 {3, "Song %1 xy.mp3", "ファイル名を付け直すと、転送先"},
                 {40, "Song %1 xyzab.mp3", "並べ直すための作業フォルダ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        SCOPED_TRACE(c.songs);
        unmount();
        makeImage(20000, 16);
        ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
        ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC/Album")}));
        copyIn(song(QStringLiteral("inside.mp3"), 900), QStringLiteral("MUSIC/Album/inside.mp3"));
        QStringList names;
        for (int i = 0; i < c.songs; ++i)
            names << QString::fromUtf8(c.pattern).arg(i, 2, 10, QLatin1Char('0'));
        for (qsizetype i = names.size() - 1; i >= 0; --i)
            copyIn(song(names[i], 700), QStringLiteral("MUSIC/") + names[i]);
        fillLeaving(1);
        mount();
        listAndAimNumbered(names);
        form->settings().isWritePlaylist = false; // the one free cluster stays the songs' to use
        dialogs.answerMessage(platform::ui::ModalResult::Cancel);
        trigger("N15");
        EXPECT_TRUE(dialogs.asked().back().message.text.contains(
            QStringLiteral("%1曲のファイル名を、オプションの設定に合わせて付け直します（リストでの番号を付けた名前）。")
                .arg(c.songs)));
        const bool renamed = *c.refusal == 0;
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        if (!renamed)
            dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("N15");
        const QString said = dialogs.asked().back().message.text;
        if (!renamed) {
            EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.refusal))) << said.toStdString();
            EXPECT_TRUE(said.contains(QStringLiteral("ファイルは1つも動かしていません。"))) << said.toStdString();
        }
        unmount();
        ASSERT_FALSE(mounted);
        QStringList files = entries(QStringLiteral("MUSIC"));
        EXPECT_TRUE(files.removeOne(QStringLiteral("Album/")));
        QStringList reversed = names;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(files, renamed ? numbered(names) : reversed);
        for (qsizetype i = 0; i < names.size(); ++i)
            EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/") + (renamed ? numbered(names)[i] : names[i])),
                      fixtures::readFile(music.path() + QLatin1Char('/') + names[i]))
                << names[i].toStdString();
        EXPECT_EQ(entries(QStringLiteral("MUSIC/Album")), QStringList{QStringLiteral("inside.mp3")});
        EXPECT_EQ(entries(QString()), (QStringList{QStringLiteral("MUSIC/"), QStringLiteral("FILLER")}));
        expectClean();
    }
}

} // namespace
