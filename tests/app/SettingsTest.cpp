/*
 * Checks what the program reads from norva.ini at start and what it writes there at close. A test
 * puts the file in place with writeSettings before start(), then looks at form->settings(), at the
 * window and at the controls of OKBottomDlg, which hold the values of the [Printer] section.
 * form->close() writes the file and returns false, with the window left open, when that fails.
 * Tests that expect such an error first queue an answer in dialogs, and those that transfer files
 * act in the middle of the run through a hook in the copying service.
 */
#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "platform/fs/IniFile.h"
#include "platform/ui/SpinEdit.h"
#include "printing/UPrint.h"
#include "support/WindowFixture.h"

namespace {

class Settings : public WindowTest {
protected:
    // Has to be called before start(), which is when the settings are read.
    void writeSettings(const QByteArray& bytes)
    {
        fixtures::writeFile(home->path(), QStringLiteral("norva.ini"), bytes);
    }
};

// The twenty keys are 4 for the form, 9 options and 7 for the printer. Colours are written in
// decimal: 0xFF00FF in the swatch becomes 16711935 in the file.
TEST_F(Settings, FirstStartUsesTheDefaultsAndTheFirstCloseWritesTwentyKeysInOrder)
{
    start();
    EXPECT_TRUE(form->settings().isUseMP3Folder);
    EXPECT_TRUE(form->settings().isSaveLastTransDrive);
    EXPECT_EQ(form->settings().TransWait, 100);
    EXPECT_FALSE(form->settings().isAutoTool);
    EXPECT_EQ(OKBottomDlg->Edit1->text(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(OKBottomDlg->Edit2->text(), QStringLiteral("12"));
    EXPECT_EQ(OKBottomDlg->Panel1->color(), 0xFF00FF);
    EXPECT_EQ(OKBottomDlg->Edit3->text(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(OKBottomDlg->Edit4->text(), QStringLiteral("9"));
    EXPECT_EQ(OKBottomDlg->Panel2->color(), 0);
    EXPECT_EQ(OKBottomDlg->CSpinEdit1->text(), QStringLiteral("0"));
    // Four different numbers, so that a swap would show: x goes to Left, y to Top.
    form->move(10, 20);
    form->resize(800, 600);
    ASSERT_TRUE(form->close());
    const QByteArray expected =
        QStringLiteral(
            "[Form]\r\nTop=20\r\nLeft=10\r\nWidth=800\r\nHeight=600\r\n"
            "[Option]\r\nMP3Folder=\r\nTransDrive=\r\nisUseMP3Folder=1\r\nisSaveLastTransDrive=1\r\nTransWait=100\r\n"
            "ToolName=\r\nToolPath=\r\nToolOpt=\r\nisAutoTool=0\r\n"
            "[Printer]\r\nTitleFont=ＭＳ 明朝\r\nTitleSize=12\r\nTitleColor=16711935\r\nListFont=ＭＳ 明朝\r\n"
            "ListSize=9\r\nListColor=0\r\nmargin=0\r\n")
            .toUtf8();
    // Compared byte for byte, which also fixes the CRLF line ends, the UTF-8 text and the order of
    // the keys.
    EXPECT_EQ(fixtures::readFile(home->settingsFile()), expected);
}

// Asked to end by the session (SIGTERM and the like), the program closes as by the close box and
// writes its settings; during a transfer it waits for the run to end.
TEST_F(Settings, AnEndAskedForBySignalClosesAsTheCloseBoxDoes)
{
    start();
    form->show();
    form->trackList().AddFile(song(QStringLiteral("a.mp3")));
    form->trackList().AddFile(song(QStringLiteral("b.mp3")));
    form->trackList().AddFile(song(QStringLiteral("c.mp3")));
    QTemporaryDir destination;
    form->Edit1->setText(destination.path());
    // Both start with the opposite of what is expected, so the test also fails if the hook is
    // never called during the run.
    bool visibleDuringRun = false;
    bool writtenDuringRun = true;
    services->copying.wait = [&](int) {
        form->closeOnRequest();
        // Delivers a close that has been posted, so that a window closing too early would be
        // caught here, still inside the run.
        QCoreApplication::sendPostedEvents();
        visibleDuringRun = form->isVisible();
        writtenDuringRun = QFile::exists(home->settingsFile());
    };
    // Returns once the run is over; the hook above is called from within it.
    form->transfer().transferCommand().T2Click();
    EXPECT_TRUE(visibleDuringRun) << "the window stays while a transfer runs";
    EXPECT_FALSE(writtenDuringRun);
    // The stop is asked for once a.mp3 is on the medium, while b.mp3 is being copied.
    EXPECT_FALSE(QFile::exists(destination.filePath(QStringLiteral("c.mp3")))) << "the run stopped";
    // The close that was put off during the run arrives as a posted event, so the window is gone
    // only after this.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(fixtures::readFile(home->settingsFile()).startsWith("[Form]\r\nTop="));
}

// 終了する and the close box during a run stop it after the file in hand, then close the window
// with the settings written.
TEST_F(Settings, ClosingDuringARunStopsItThenCloses)
{
    // Each way of closing gets a fresh program and no settings file, so the file found at the end
    // was written in this round. destroyWindows() at the end makes room for the next start().
    for (const char* how : {"X1", "close box"}) {
        SCOPED_TRACE(how);
        QFile::remove(home->settingsFile());
        start();
        form->show();
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
            form->trackList().AddFile(song(QString::fromLatin1(name)));
        QTemporaryDir destination;
        form->Edit1->setText(destination.path());
        bool visibleDuringRun = false;
        services->copying.wait = [&](int) {
            // qstrcmp compares the text; == would compare the two pointers.
            if (qstrcmp(how, "X1") == 0)
                form->findChild<QAction*>(QStringLiteral("X1"))->trigger();
            else
                form->close();
            QCoreApplication::sendPostedEvents();
            visibleDuringRun = form->isVisible();
        };
        form->transfer().transferCommand().T2Click();
        EXPECT_TRUE(visibleDuringRun) << "the window stays while the file in hand is finished";
        EXPECT_TRUE(QFile::exists(destination.filePath(QStringLiteral("a.mp3"))));
        EXPECT_FALSE(QFile::exists(destination.filePath(QStringLiteral("c.mp3")))) << "the run stopped";
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(form->isVisible()) << "then the window closed";
        EXPECT_TRUE(fixtures::readFile(home->settingsFile()).startsWith("[Form]\r\nTop="));
        destroyWindows();
    }
}

// A start and a close without changes leave the file byte for byte: the window neither grows by
// its frame nor creeps by its title bar, wherever the platform reports the frame.
TEST_F(Settings, AStartAndACloseLeaveTheFileAsItWas)
{
    const QByteArray bytes =
        "[Form]\r\nTop=30\r\nLeft=40\r\nWidth=700\r\nHeight=500\r\n"
        "[Option]\r\nMP3Folder=\r\nTransDrive=\r\nisUseMP3Folder=1\r\nisSaveLastTransDrive=1\r\nTransWait=100\r\n"
        "ToolName=\r\nToolPath=\r\nToolOpt=\r\nisAutoTool=0\r\n"
        "[Printer]\r\nTitleFont=\xef\xbc\xad\xef\xbc\xb3 "
        "\xe6\x98\x8e\xe6\x9c\x9d\r\nTitleSize=12\r\nTitleColor=16711935\r\n"
        "ListFont=\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d\r\nListSize=9\r\nListColor=0\r\nmargin=0\r\n";
    writeSettings(bytes);
    // Each round starts from the file the last one wrote and is compared with the first bytes, so
    // a drift of even one pixel fails at once.
    for (int round = 0; round < 3; ++round) {
        start();
        form->show();
        // The window's frame is known only after the window is on the screen, and the frame is
        // what could shift the saved position.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        ASSERT_TRUE(form->close());
        destroyWindows();
        EXPECT_EQ(fixtures::readFile(home->settingsFile()), bytes) << "round " << round;
    }
}

// Section and key names match in any case, and quotes around a value are removed. Numbers may be
// hexadecimal with $ or 0x: $1F4 is 256 + 240 + 4 = 500. For a switch, 7 counts as on like any
// number but 0, and yes, which is no number, leaves the default of on. The title size is kept as
// text, so big reaches the edit as it is.
TEST_F(Settings, ValuesAreReadByTheProfileRules)
{
    // The tool has to exist as a file for its menu item to appear.
    fixtures::writeFile(music.path(), QStringLiteral("tool"), "#!/bin/sh\n");
    writeSettings(QStringLiteral("[form]\r\ntop=30\r\nLeft=40\r\nWidth=700\r\nHeight=500\r\n"
                                 "[OPTION]\r\nMP3Folder=/music\r\nTransDrive=\"/media/card\"\r\nisUseMP3Folder=yes\r\n"
                                 "isSaveLastTransDrive=0\r\nTransWait=$1F4\r\nToolName=Sync\r\nToolPath=%1/"
                                 "tool\r\nToolOpt=-v\r\nisAutoTool=7\r\n"
                                 "[Printer]\r\nTitleColor=0xFF00FF\r\nmargin=150\r\nTitleSize=big\r\n")
                      .arg(music.path())
                      .toUtf8());
    start();
    EXPECT_EQ(form->pos(), QPoint(40, 30));
    EXPECT_EQ(form->size(), QSize(700, 500));
    EXPECT_EQ(form->settings().MP3Folder, QStringLiteral("/music"));
    EXPECT_EQ(form->settings().TransDrive, QStringLiteral("/media/card"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("/media/card"));
    EXPECT_TRUE(form->settings().isUseMP3Folder);
    EXPECT_FALSE(form->settings().isSaveLastTransDrive);
    EXPECT_EQ(form->settings().TransWait, 500);
    EXPECT_TRUE(form->settings().isAutoTool);
    EXPECT_TRUE(form->Tool1->isVisible());
    EXPECT_TRUE(form->Tool1->isEnabled());
    EXPECT_EQ(form->Tool1->text(), QStringLiteral("Syncを起動する"));
    EXPECT_EQ(OKBottomDlg->Panel1->color(), 0xFF00FF);
    EXPECT_EQ(OKBottomDlg->CSpinEdit1->text(), QStringLiteral("150"));
    EXPECT_EQ(OKBottomDlg->Edit2->text(), QStringLiteral("big"));
}

// Three cases follow: a folder, a path with nothing there, and a real file with an empty tool
// name. The last shows that the fallback caption belongs to a missing tool, not to a missing name.
TEST_F(Settings, AToolPathNamingAFolderOrNothingHidesTheToolItem)
{
    writeSettings(QStringLiteral("[Option]\r\nToolName=X\r\nToolPath=%1\r\n").arg(music.path()).toUtf8());
    start();
    EXPECT_FALSE(form->Tool1->isVisible());
    EXPECT_EQ(form->Tool1->text(), QStringLiteral("Toolを起動する"));
    form->settings().ToolPath = music.path() + QStringLiteral("/deleted");
    // Changing the settings does not touch the menu by itself; the rule has to be applied again.
    form->options().applyToolMenuRule();
    EXPECT_FALSE(form->Tool1->isEnabled());
    fixtures::writeFile(music.path(), QStringLiteral("t"), "x");
    form->settings().ToolPath = music.path() + QStringLiteral("/t");
    form->settings().ToolName.clear();
    form->options().applyToolMenuRule();
    EXPECT_EQ(form->Tool1->text(), QStringLiteral("を起動する"));
}

// Text typed into the destination field leaves TransDrive alone, even with isSaveLastTransDrive on
// by default. The comment, the foreign section and the blank line keep their places, and new keys
// go after the existing ones.
TEST_F(Settings, ATypedDestinationIsNotSavedAndOtherContentSurvives)
{
    writeSettings("; keep this\r\n[Mine]\r\na=b\r\n\r\n[Option]\r\nTransDrive=/old\r\n");
    start();
    form->Edit1->setText(QStringLiteral("/typed/elsewhere"));
    ASSERT_TRUE(form->close());
    const platform::fs::IniFile ini(home->settingsFile());
    EXPECT_EQ(ini.readString(QStringLiteral("Option"), QStringLiteral("TransDrive"), QString()),
              QStringLiteral("/old"));
    EXPECT_TRUE(fixtures::readFile(home->settingsFile())
                    .startsWith("; keep this\r\n[Mine]\r\na=b\r\n\r\n[Option]\r\nTransDrive=/old\r\n"));
}

// Written as it stands, this value would put margin=77 on a line of its own. The key is left at
// /old instead, the close still succeeds, and margin gets the 0 of the dialog.
TEST_F(Settings, ALineBreakInAValueNeverMakesAnotherKey)
{
    writeSettings("[Option]\r\nTransDrive=/old\r\n");
    start();
    form->settings().TransDrive = QStringLiteral("/media/odd\nmargin=77");
    ASSERT_TRUE(form->close());
    const platform::fs::IniFile ini(home->settingsFile());
    EXPECT_EQ(ini.readString(QStringLiteral("Option"), QStringLiteral("TransDrive"), QString()), QStringLiteral("/old"))
        << "the key keeps what it had";
    EXPECT_FALSE(fixtures::readFile(home->settingsFile()).contains("margin=77"));
    EXPECT_EQ(ini.readString(QStringLiteral("Printer"), QStringLiteral("margin"), QString()), QStringLiteral("0"));
}

// The file holds the two ends of the 32-bit range. Adding a frame or a size to such a position
// would overflow, so each coordinate is limited to a million either way.
TEST_F(Settings, WindowBoundsNoScreenCanHoldStayInARange)
{
    writeSettings("[Form]\r\nLeft=2147483647\r\nTop=-2147483648\r\nWidth=2147483647\r\nHeight=-5\r\n");
    start();
    EXPECT_EQ(form->x(), 1000000);
    EXPECT_EQ(form->y(), -1000000);
}

// Opening a pipe for reading normally blocks until someone writes to it, so start() returning at
// all is part of the test. Writing is refused with the same message as for a read-only file.
TEST_F(Settings, APipeInPlaceOfTheSettingsFileIsNeitherWaitedOnNorWrittenThrough)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(home->settingsFile()).constData(), 0644), 0);
    start();
    EXPECT_EQ(form->settings().TransWait, 100) << "read as a missing file";
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("%1 に書き込めません.").arg(home->settingsFile()));
}

TEST_F(Settings, AReadOnlySettingsFileKeepsTheWindowOpen)
{
    writeSettings("[Option]\r\nTransWait=300\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(home->settingsFile()).constData(), 0444), 0);
    start();
    form->show();
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    // One box for the whole attempt, although the close has twenty keys to write.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].message.text, QStringLiteral("%1 に書き込めません.").arg(home->settingsFile()));
    EXPECT_EQ(fixtures::readFile(home->settingsFile()), QByteArray("[Option]\r\nTransWait=300\r\n"));
    // Every further attempt repeats it; once writable, the close goes through.
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    EXPECT_FALSE(form->close());
    ::chmod(QFile::encodeName(home->settingsFile()).constData(), 0644);
    EXPECT_TRUE(form->close());
}

// The margin is the last key written, so its error comes when the others are already in the file.
TEST_F(Settings, AMarginThatIsNoNumberEndsTheCloseAfterEverythingElseIsWritten)
{
    start();
    form->show();
    OKBottomDlg->CSpinEdit1->setText(QString());
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs.asked()[0].message.text, QStringLiteral("'' は整数ではありません."));
    const platform::fs::IniFile ini(home->settingsFile());
    // The default of -5 tells a missing key from a written 0: ListColor gives 0 and was written,
    // margin gives -5 and was not.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Printer"), QStringLiteral("ListColor"), -5), 0);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Printer"), QStringLiteral("margin"), -5), -5);
    // A negative margin is a valid number, so this close goes through.
    OKBottomDlg->CSpinEdit1->setText(QStringLiteral("-20"));
    EXPECT_TRUE(form->close());
}

} // namespace
