// The options dialog, opened through its menu item.
#include <functional>

#include <QCheckBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "options/Options.h"
#include "options/UOption.h"
#include "platform/fs/IniFile.h"
#include "platform/ui/SpinEdit.h"
#include "support/WindowFixture.h"

namespace {

class OptionsDialog : public WindowTest {
protected:
    // start() has to come first: the values go straight into the running window's settings, with
    // no file or dialog between. They differ from one another, and the check boxes are not all
    // alike, so a field bound to the wrong setting shows up.
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
        // The tool is a real file because the menu rule looks at the disk: a path that names no
        // file hides the Tool1 item.
        tool = fixtures::writeFile(music.path(), QStringLiteral("tool"), "#!/bin/sh\n");
        form->settings().MP3Folder = QStringLiteral("/music");
        form->settings().TransDrive = QStringLiteral("/media/stick");
        form->settings().isUseMP3Folder = true;
        form->settings().isSaveLastTransDrive = false;
        form->settings().TransWait = 250;
        form->settings().ToolName = QStringLiteral("Tagger");
        form->settings().ToolPath = tool;
        form->settings().ToolOpt = QStringLiteral("-x");
        form->settings().isAutoTool = true;
    }
    // Opens the dialog, runs steps in it, then confirms (OK) or cancels it.
    void withDialog(const std::function<void()>& steps, bool confirm)
    {
        // Set only from inside the dialog. Without the check at the end, a dialog that never
        // opened would skip every expectation in steps and the test would still pass.
        bool ran = false;
        // The lambda refers to the locals ran, steps and confirm. That works because trigger("O2")
        // returns only after the dialog has been answered, while they are still alive.
        dialogs.answerDialog(QStringLiteral("OptionBox"), [&](QDialog&) {
            ran = OptionBox->isVisible();
            steps();
            (confirm ? OptionBox->Button1 : OptionBox->Button2)->click();
        });
        trigger("O2");
        EXPECT_TRUE(ran);
    }
    QString tool;
};

TEST_F(OptionsDialog, ShowsTheSettingsAndCancelKeepsThemAll)
{
    withDialog(
        [&] {
            EXPECT_EQ(OptionBox->windowTitle(), QStringLiteral("オプション設定"));
            EXPECT_EQ(OptionBox->Edit1->text(), QStringLiteral("/music"));
            EXPECT_EQ(OptionBox->Edit2->text(), QStringLiteral("/media/stick"));
            EXPECT_TRUE(OptionBox->CheckBox1->isChecked());
            EXPECT_FALSE(OptionBox->CheckBox2->isChecked());
            EXPECT_EQ(OptionBox->CSpinEdit1->text(), QStringLiteral("250"));
            EXPECT_EQ(OptionBox->Edit3->text(), QStringLiteral("Tagger"));
            EXPECT_EQ(OptionBox->Edit4->text(), tool);
            EXPECT_EQ(OptionBox->Edit5->text(), QStringLiteral("-x"));
            EXPECT_TRUE(OptionBox->CheckBox3->isChecked());
            EXPECT_TRUE(OptionBox->Button1->isDefault());
            for (QLineEdit* edit :
                 {OptionBox->Edit1, OptionBox->Edit2, OptionBox->Edit3, OptionBox->Edit4, OptionBox->Edit5})
                edit->setText(QStringLiteral("changed"));
            OptionBox->CheckBox1->setChecked(false);
            // 5 is a valid wait, so if cancelling took the fields over, the setting would read 5
            // and not 250.
            OptionBox->CSpinEdit1->setText(QStringLiteral("5"));
        },
        false);
    EXPECT_EQ(form->settings().MP3Folder, QStringLiteral("/music"));
    EXPECT_EQ(form->settings().ToolPath, tool);
    EXPECT_EQ(form->settings().TransWait, 250);
    EXPECT_TRUE(form->settings().isUseMP3Folder);
    // Edit1 held "changed" when the first showing was cancelled. Reading "/music" now shows that
    // the fields are filled from the settings at each opening and not left as they were.
    withDialog([&] { EXPECT_EQ(OptionBox->Edit1->text(), QStringLiteral("/music")) << "each showing starts afresh"; },
               false);
}

TEST_F(OptionsDialog, ConfirmingTakesEveryValueAndAppliesTheToolRule)
{
    // With no path the rule hides the tool item, so its being visible after the confirmation must
    // come from the new path and not from the state left by SetUp.
    form->settings().ToolPath.clear();
    form->options().applyToolMenuRule();
    withDialog(
        [&] {
            OptionBox->Edit1->setText(QStringLiteral("/new/music"));
            OptionBox->CheckBox2->setChecked(true);
            OptionBox->Edit3->clear();
            OptionBox->Edit4->setText(tool);
            OptionBox->CheckBox3->setChecked(false);
        },
        true);
    EXPECT_EQ(form->settings().MP3Folder, QStringLiteral("/new/music"));
    EXPECT_TRUE(form->settings().isSaveLastTransDrive);
    EXPECT_FALSE(form->settings().isAutoTool);
    EXPECT_EQ(form->Tool1->text(), QStringLiteral("を起動する"));
    EXPECT_TRUE(form->Tool1->isVisible());
    EXPECT_TRUE(form->Tool1->isEnabled());
    // This is the main window's Edit1, not the dialog's control of the same name, which has just
    // set the music folder.
    EXPECT_EQ(form->Edit1->text(), QString()) << "the destination field keeps its text";

    // An empty path, a missing file and a folder are all refused by the rule. The setting still
    // keeps the text exactly as entered; only the menu item goes back to its default text and is
    // hidden and disabled.
    for (const QString& path : {QString(), music.path() + QStringLiteral("/missing"), music.path()}) {
        withDialog([&] { OptionBox->Edit4->setText(path); }, true);
        EXPECT_EQ(form->settings().ToolPath, path);
        EXPECT_EQ(form->Tool1->text(), QStringLiteral("Toolを起動する"));
        EXPECT_FALSE(form->Tool1->isVisible());
        EXPECT_FALSE(form->Tool1->isEnabled());
    }
}

TEST_F(OptionsDialog, TheWaitIsBroughtIntoRangeAndOnlyDigitsCanBeTyped)
{
    // Waits are kept within 0 to 10000. A stored 20000 is shown as "10000" and confirming it
    // untouched stores 10000; -5 becomes 0 the same way. Text that is not a whole number is taken
    // as 0, so "1.5" gives 0 and not 1, and an empty field gives 0 too.
    const struct {
        int stored;
        const char* typed; // nullptr: left as shown
        const char* shown;
        int taken;
    } cases[] = {
        {20000, nullptr, "10000", 10000},
        {-5, nullptr, "0", 0},
        {100, "1.5", "100", 0},
        {100, "", "100", 0},
    };
    for (const auto& c : cases) {
        // Written directly into the settings, past the dialog's own limits, which is how a value
        // outside the range can reach the field at all.
        form->settings().TransWait = c.stored;
        withDialog(
            [&] {
                EXPECT_EQ(OptionBox->CSpinEdit1->text(), QString::fromLatin1(c.shown)) << c.stored;
                if (c.typed)
                    OptionBox->CSpinEdit1->setText(QString::fromLatin1(c.typed));
            },
            true);
        EXPECT_EQ(form->settings().TransWait, c.taken) << c.stored;
    }
    withDialog(
        [&] {
            OptionBox->CSpinEdit1->setText(QString());
            OptionBox->CSpinEdit1->setFocus();
            // The keys are filtered one at a time: 1 stays, a, + and - are dropped, 2 and the full
            // stop stay, b is dropped and 3 stays, which leaves "12.3".
            QTest::keyClicks(OptionBox->CSpinEdit1, QStringLiteral("1a+-2.b3"));
            EXPECT_EQ(OptionBox->CSpinEdit1->text(), QStringLiteral("12.3"));
            // Editing keys must still get through the filter. Backspace removes the 3, and the
            // remaining "12." is what gets confirmed.
            QTest::keyClick(OptionBox->CSpinEdit1, Qt::Key_Backspace);
            EXPECT_EQ(OptionBox->CSpinEdit1->text(), QStringLiteral("12."));
        },
        true);
    EXPECT_EQ(form->settings().TransWait, 0) << "a wait with a full stop is stored as 0";

    // Text an input method commits passes the same checks; its full-width digits are digits.
    const struct {
        // Full-width digits are turned into their ASCII forms and everything that is no digit is
        // dropped: "2５a" becomes "25", while the emoji and the letters leave the field empty.
        const char* committed;
        const char* shown;
    } committed[] = {{"１００", "100"}, {"😀ab", ""}, {"2５a", "25"}};
    for (const auto& c : committed) {
        withDialog(
            [&] {
                OptionBox->CSpinEdit1->setText(QString());
                OptionBox->CSpinEdit1->setFocus();
                // Committed text arrives as an input method event and not as key presses, so a
                // filter that sat only in the key handling would miss it. The event is sent
                // directly because keyClicks would take the other route.
                QInputMethodEvent event;
                event.setCommitString(QString::fromUtf8(c.committed));
                QCoreApplication::sendEvent(OptionBox->CSpinEdit1, &event);
                EXPECT_EQ(OptionBox->CSpinEdit1->text(), QString::fromUtf8(c.shown)) << c.committed;
            },
            true);
    }
    // The cases store 100, then 0 for the empty field, then 25, so the last one is what remains.
    EXPECT_EQ(form->settings().TransWait, 25);
}

TEST_F(OptionsDialog, TheBrowseButtonsFillTheirFieldsOnly)
{
    withDialog(
        [&] {
            // Answers of one kind are used up in the order they are queued, and nullopt stands for
            // a cancelled dialog. The first click on each button is therefore cancelled and the
            // second one succeeds.
            dialogs.answerBrowseFolder(std::nullopt);
            dialogs.answerBrowseFolder(QStringLiteral("/chosen/music"));
            dialogs.answerOpenFiles(std::nullopt);
            dialogs.answerOpenFiles(QStringList{QStringLiteral("/usr/bin/env")});
            OptionBox->Button3->click();
            EXPECT_EQ(OptionBox->Edit1->text(), QStringLiteral("/music")) << "a cancelled browse changes nothing";
            OptionBox->Button3->click();
            EXPECT_EQ(OptionBox->Edit1->text(), QStringLiteral("/chosen/music"));
            OptionBox->Button4->click();
            EXPECT_EQ(OptionBox->Edit4->text(), tool);
            OptionBox->Button4->click();
            EXPECT_EQ(OptionBox->Edit4->text(), QStringLiteral("/usr/bin/env"));
            EXPECT_EQ(OptionBox->Edit3->text(), QStringLiteral("Tagger")) << "the tool name is not touched";
        },
        false);
    // The entries follow the order of asking: 0 is the options dialog, 1 and 2 are the folder
    // browses, 3 and 4 the file dialogs. The size is asserted first because the indices below
    // depend on it.
    const auto& asked = dialogs.asked();
    ASSERT_EQ(asked.size(), 5u) << "the dialog, two browses, two file dialogs";
    EXPECT_EQ(asked[1].folder.title, QStringLiteral("ミュージックファイルフォルダを選択してください"));
    EXPECT_TRUE(asked[1].folder.initialFolder.isEmpty()) << "nothing is preselected";
    EXPECT_EQ(asked[3].file.initialDir, home->path());
    // The filter holds parts separated by "|"; only the first one, the label shown to the user, is
    // compared here.
    EXPECT_EQ(asked[3].file.filter.section(QLatin1Char('|'), 0, 0), QStringLiteral("プログラム(*.exe)"));
    EXPECT_TRUE(asked[3].file.executablesOnly);
    // The dialog was cancelled at the end, so the folder chosen by browsing reached the field but
    // not the settings.
    EXPECT_EQ(form->settings().MP3Folder, QStringLiteral("/music"));
}

// Numbered names: our check box below the playlist's, the dialog grown by its line, every control
// of the original where it was; off until checked, and kept under its own key only once used.
TEST_F(OptionsDialog, NumberedNamesAreOursBelowThePlaylistOption)
{
    withDialog(
        [&] {
            // The three lower check boxes sit 24 pixels apart, at 284, 308 and 332. The last one
            // ends at 332 + 17 = 349, which leaves 11 pixels to the dialog's lower edge at 360;
            // another line would need a taller dialog.
            EXPECT_EQ(OptionBox->size(), QSize(549, 360));
            EXPECT_EQ(OptionBox->CheckBox6->geometry(), QRect(16, 332, 513, 17));
            EXPECT_EQ(OptionBox->CheckBox6->text(), QStringLiteral("ID3v2タグも読む"));
            EXPECT_EQ(OptionBox->CheckBox5->geometry(), QRect(16, 308, 513, 17));
            EXPECT_EQ(OptionBox->CheckBox5->text(),
                      QStringLiteral("転送先のファイル名に番号を付ける（例：001 曲名.mp3）"));
            EXPECT_FALSE(OptionBox->CheckBox5->isChecked());
            EXPECT_EQ(OptionBox->CheckBox4->geometry(), QRect(16, 284, 281, 17));
            EXPECT_EQ(OptionBox->Button1->geometry(), QRect(304, 280, 107, 25));
            EXPECT_EQ(OptionBox->Button2->geometry(), QRect(424, 280, 105, 25));
            EXPECT_EQ(OptionBox->CheckBox3->geometry(), QRect(40, 248, 457, 17));
            EXPECT_EQ(OptionBox->Edit1->geometry(), QRect(16, 32, 465, 20));
        },
        false);
    // Closing the window is what writes the settings file, so it has to succeed before the file is
    // read.
    ASSERT_TRUE(form->close());
    EXPECT_FALSE(fixtures::readFile(home->settingsFile()).contains("isNumberNames")) << "not written while off";
    start();
    withDialog([&] { OptionBox->CheckBox5->setChecked(true); }, true);
    EXPECT_TRUE(form->settings().isNumberNames);
    ASSERT_TRUE(form->close());
    // Both lines are matched as one string, which also fixes that the new key directly follows
    // isAutoTool and that lines end in CR LF.
    EXPECT_TRUE(fixtures::readFile(home->settingsFile()).contains("isAutoTool=1\r\nisNumberNames=1\r\n"));
}

TEST(NumberedNamesOption, GarbageReadsAsOffAndAKeyInTheFileIsKept)
{
    const QTemporaryDir dir;
    platform::fs::IniFile ini(dir.filePath(QStringLiteral("norva.ini")));
    // Puts the key in the file beforehand. That is the difference from a file without it, where an
    // option that is off is not written: here write() replaces the unreadable value with 0 and
    // keeps the key.
    ini.writeString(QStringLiteral("Option"), QStringLiteral("isNumberNames"), QStringLiteral("yes please"));
    Options options = Options::read(ini);
    EXPECT_FALSE(options.isNumberNames);
    options.write(ini);
    EXPECT_EQ(ini.readString(QStringLiteral("Option"), QStringLiteral("isNumberNames"), {}), QStringLiteral("0"));
}

} // namespace
