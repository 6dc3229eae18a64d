// Whole runs on the kernel's own vfat driver: a FAT image mounted in a small virtual machine and
// shown here through FUSE. The kernel places entries as a player's medium gets them from Windows
// and from a desktop: an upper-case 8.3 name takes one directory slot, every other name more.
#include <algorithm>

#include "e2e/FatMedium.h"

namespace {

QString kfatScript(const char* name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../shared/kfat/") + QString::fromLatin1(name);
}

class KernelFat : public FatMedium {
protected:
    void SetUp() override
    {
        FatMedium::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString kfatHome = qEnvironmentVariable("KFAT_HOME", QStringLiteral("/var/tmp/kfat"));
        const bool ready =
            QFileInfo::exists(kfatScript("mount.sh")) && QFileInfo::exists(kfatHome + QStringLiteral("/opt"));
        if (!ready) {
            if (!qEnvironmentVariableIsEmpty("CI"))
                FAIL() << "the kernel's vfat (shared/kfat, set up by scripts/setup.sh) is missing in CI";
            GTEST_SKIP() << "needs shared/kfat set up (run in CI)";
        }
    }
    void TearDown() override
    {
        kernelUnmount();
        FatMedium::TearDown();
    }
    // The image through the kernel's vfat, labelled so that the mount table says FAT.
    void kernelMount()
    {
        QProcess mount;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KFAT_FUSE_OPTS"), QStringLiteral("subtype=fusefat"));
        mount.setProcessEnvironment(env);
        mount.start(kfatScript("mount.sh"), {image, mountPoint, QStringLiteral("vfat")});
        ASSERT_TRUE(mount.waitForFinished(300000));
        ASSERT_EQ(mount.exitCode(), 0) << mount.readAllStandardError().toStdString();
        m_kernelMounted = true;
    }
    // Waits until the image is written and closed.
    void kernelUnmount()
    {
        if (!m_kernelMounted)
            return;
        QProcess unmount;
        unmount.start(kfatScript("umount.sh"), {mountPoint});
        EXPECT_TRUE(unmount.waitForFinished(300000));
        EXPECT_EQ(unmount.exitCode(), 0) << unmount.readAllStandardError().toStdString();
        m_kernelMounted = false;
    }
    void copyInAs(const QString& local, const QString& onMedium)
    {
        ASSERT_TRUE(
            run(QStringLiteral("mcopy"), {QStringLiteral("-i"), image, local, QStringLiteral("::/") + onMedium}));
    }

    // The stick is pulled out: the virtual machine that holds the medium ends at once, and the
    // image keeps what its kernel had written back.
    void pullOutKernelMedium() { run(QStringLiteral("pkill"), {QStringLiteral("-KILL"), QStringLiteral("-f"), image}); }

    bool m_kernelMounted = false;
};

// A folder in use: a one-slot name at its start, subfolders among long names, another file, and
// holes that deleted songs left. 並べ直す puts every song of the list in list order, the one-slot
// name included, and leaves no throwaway entry; the folder is clean.
TEST_F(KernelFat, TheReorderPutsANameOfOneSlotInListOrder)
{
    makeImage(40000, 32);
    ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
    QStringList longNames;
    for (int i = 1; i <= 8; ++i)
        longNames << QStringLiteral("Track number %1 of the album.mp3").arg(i, 2, 10, QLatin1Char('0'));
    copyInAs(song(QStringLiteral("SOLO.MP3"), 2000), QStringLiteral("MUSIC/SOLO.MP3"));
    ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC/DIR1")}));
    for (int i = 0; i < longNames.size(); ++i) {
        copyInAs(song(longNames[i], 1500 + i), QStringLiteral("MUSIC/") + longNames[i]);
        if (i == 3) {
            ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC/DIR2")}));
        }
    }
    copyInAs(fixtures::writeFile(work.path(), QStringLiteral("notes.txt"), "notes"), QStringLiteral("MUSIC/notes.txt"));
    ASSERT_TRUE(run(QStringLiteral("mdel"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC/") + longNames[1]}));
    longNames.removeAt(1);
    kernelMount();
    QStringList list = longNames;
    list << QStringLiteral("SOLO.MP3");
    listAndAim(list);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N15");
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(
        QStringLiteral("リストのMP3ファイル8個は、転送先ですべてリストの順に並んでいます。")))
        << form->statusBar()->currentMessage().toStdString();
    kernelUnmount();
    QStringList songs;
    for (const QString& name : entries(QStringLiteral("MUSIC"))) {
        EXPECT_FALSE(name.startsWith(QStringLiteral("~NRV"))) << "no throwaway entry left";
        if (list.contains(name))
            songs << name;
    }
    EXPECT_EQ(songs.join(QLatin1Char('|')).toStdString(), list.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/SOLO.MP3")),
              fixtures::readFile(music.path() + QStringLiteral("/SOLO.MP3")));
    EXPECT_TRUE(entries(QStringLiteral("MUSIC")).contains(QStringLiteral("DIR2/"))) << "the subfolders stay";
    expectClean();
}

// Pulled out during the reorder, at several moments: the box names the song in hand and gives no
// count that the kernel may not have written back; whatever the image then holds, every song is in
// the folder or the work folder, and the update puts them all back in list order.
TEST_F(KernelFat, APullDuringTheReorderLosesNothingAndSaysOnlyWhatIsTrue)
{
    for (const int pullAt : {1, 9, 14}) {
        SCOPED_TRACE(pullAt);
        makeImage(40000, 32);
        ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
        QStringList names;
        for (int i = 1; i <= 8; ++i) {
            names << QStringLiteral("Song %1.mp3").arg(i);
            copyInAs(song(names.last(), 1200 + i), QStringLiteral("MUSIC/") + names.last());
        }
        kernelMount();
        QStringList list = names;
        std::reverse(list.begin(), list.end());
        listAndAim(list);
        beforeEachMove([this, pullAt](int move) {
            if (move == pullAt)
                pullOutKernelMedium();
        });
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("N15");
        const QString said = dialogs.asked().back().message.text;
        EXPECT_TRUE(said.contains(QStringLiteral(" を移動できません。"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("個のファイルが作業フォルダ"))) << said.toStdString();
        kernelUnmount();
        putBackMoves();

        // What the image holds: each song once, in the folder or the work folder.
        QStringList held = entries(QStringLiteral("MUSIC"));
        for (const QString& name : entries(QString())) {
            if (name.startsWith(QStringLiteral(".norva-work")))
                held += entries(name.chopped(name.endsWith(QLatin1Char('/')) ? 1 : 0));
        }
        for (const QString& name : names)
            EXPECT_EQ(held.count(name), 1) << name.toStdString();

        kernelMount();
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("N16");
        EXPECT_TRUE(form->statusBar()->currentMessage().contains(
            QStringLiteral("リストのMP3ファイル8個は、転送先ですべてリストの順に並んでいます。")))
            << form->statusBar()->currentMessage().toStdString();
        kernelUnmount();
        EXPECT_EQ(entries(QStringLiteral("MUSIC")), list);
        // A pulled medium keeps its dirty flag, as after any pull; every song is whole.
        for (const QString& name : names)
            EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/") + name),
                      fixtures::readFile(music.path() + QLatin1Char('/') + name))
                << name.toStdString();
    }
}

// The short names the kernel makes from the long ones, in directory order: "001ZEB~1.MP3", ...
QStringList shortNames(const QString& image, const QString& folder)
{
    QByteArray out;
    EXPECT_TRUE(run(QStringLiteral("mdir"), {QStringLiteral("-i"), image, QStringLiteral("::/") + folder}, &out));
    QStringList names;
    for (const QByteArray& raw : out.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.size() < 24 || line[0] == QLatin1Char(' ') || line[0] == QLatin1Char('.')
            || line[8] != QLatin1Char(' ') || line.mid(13, 5) == QStringLiteral("<DIR>"))
            continue;
        const QString extension = line.mid(9, 3).trimmed();
        names << line.left(8).trimmed() + (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
    }
    return names;
}

// Numbered names on the kernel's vfat, which makes short names from the long ones and takes
// Japanese names: after the transfer and after 合わせる with the list reversed, the songs stand in
// list order by directory entries, by long names and by short names sorted as bytes.
TEST_F(KernelFat, NumberedNamesPutEveryOrderInListOrder)
{
    makeImage(40000, 32);
    ASSERT_TRUE(run(QStringLiteral("mmd"), {QStringLiteral("-i"), image, QStringLiteral("::/MUSIC")}));
    kernelMount();
    QStringList list = {QStringLiteral("Zebra.mp3"), QStringLiteral("夜明けのうた.mp3"), QStringLiteral("apple.mp3"),
                        QStringLiteral("Apple.mp3"), QStringLiteral("01 Intro.mp3")};
    for (qsizetype i = 0; i < list.size(); ++i)
        song(list[i], 1800 + static_cast<int>(i));
    form->settings().isNumberNames = true;
    listAndAim(list);
    trigger("T2");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル5個は、転送先ですべてリストの順に並んでいます。"));
    std::reverse(list.begin(), list.end());
    listAndAim(list);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N16");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QStringLiteral("リストのMP3ファイル5個は、転送先ですべてリストの順に並んでいます。"));
    kernelUnmount();
    QStringList wanted;
    for (qsizetype i = 0; i < list.size(); ++i)
        wanted << QStringLiteral("%1 ").arg(i + 1, 3, 10, QLatin1Char('0')) + list[i];
    EXPECT_EQ(entries(QStringLiteral("MUSIC")), wanted);
    const QStringList shorts = shortNames(image, QStringLiteral("MUSIC"));
    ASSERT_EQ(shorts.size(), wanted.size()) << shorts.join(QLatin1Char(' ')).toStdString();
    QStringList sortedShorts = shorts;
    std::sort(sortedShorts.begin(), sortedShorts.end());
    EXPECT_EQ(sortedShorts, shorts) << "short names: " << shorts.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(shorts[0].startsWith(QStringLiteral("001"))) << shorts[0].toStdString();
    for (qsizetype i = 0; i < list.size(); ++i)
        EXPECT_EQ(contentOnMedium(QStringLiteral("MUSIC/") + wanted[i]),
                  fixtures::readFile(music.path() + QLatin1Char('/') + list[i]));
    expectClean();
}

} // namespace
