/*
 * Drives the print settings dialog, its margin field and the colour conversion behind its panels.
 * The fixture starts the program's window and takes the dialog from OKBottomDlg; the tests then
 * click its buttons while the scripted dialogs object answers whatever opens and records it in
 * asked(). An answer has to be queued before the click, since the dialog opens and closes within
 * click(). The last two tests need no window fixture and work on a SpinEdit and the colour
 * functions alone.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/Colors.h"
#include "platform/ui/SpinEdit.h"
#include "printing/UPrint.h"
#include "support/WindowFixture.h"

namespace {

class PrintSettings : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
        // Taken only after start(), so that each test sees the dialog belonging to its own window.
        dlg = OKBottomDlg;
    }
    TOKBottomDlg* dlg = nullptr;
};

TEST_F(PrintSettings, LayoutAndDefaults)
{
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("印刷"));
    EXPECT_EQ(dlg->size(), QSize(313, 246));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->GroupBox1->title(), QStringLiteral("タイトル文字"));
    EXPECT_EQ(dlg->GroupBox2->title(), QStringLiteral("曲リスト文字"));
    EXPECT_EQ(dlg->OKBtn->text(), QStringLiteral("印刷開始"));
    EXPECT_TRUE(dlg->OKBtn->isDefault());
    EXPECT_EQ(dlg->CancelBtn->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(dlg->Button3->text(), QStringLiteral("プリンタ設定"));
    EXPECT_TRUE(dlg->Edit1->isReadOnly());
    EXPECT_TRUE(dlg->Edit4->isReadOnly());
    EXPECT_EQ(dlg->Edit1->parentWidget(), dlg->GroupBox1);
    EXPECT_EQ(dlg->Button1->geometry(), QRect(232, 32, 57, 33));
    EXPECT_EQ(dlg->OKBtn->nextInFocusChain(), dlg->CancelBtn);
}

TEST_F(PrintSettings, ACancelledFontDialogLeavesTheGroupAsItWas)
{
    dialogs.answerFont(std::nullopt);
    dlg->Button1->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // The font dialog is offered the group's present values, so these also check what the fields
    // and the panel are turned into.
    EXPECT_EQ(dialogs.asked()[0].font.font.family(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(dialogs.asked()[0].font.font.pointSize(), 12);
    EXPECT_EQ(dialogs.asked()[0].font.color, QColor(255, 0, 255));
    EXPECT_EQ(dlg->Edit1->text(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(dlg->Edit2->text(), QStringLiteral("12"));
    EXPECT_EQ(dlg->Panel1->color(), 0xFF00FF);
}

TEST_F(PrintSettings, AChosenFontChangesNameSizeAndColourOnly)
{
    platform::ui::FontChoice choice;
    choice.font = QFont(QStringLiteral("IPAGothic"));
    choice.font.setPointSize(20);
    choice.font.setBold(true);
    choice.color = QColor(0, 0, 128);
    dialogs.answerFont(choice);
    dlg->Button2->click();
    EXPECT_EQ(dlg->Edit3->text(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(dlg->Edit4->text(), QStringLiteral("20"));
    // The panel keeps blue in the high byte: a blue of 128 is 0x80 shifted by 16 bits, 0x800000.
    EXPECT_EQ(dlg->Panel2->color(), 0x800000);
    EXPECT_EQ(dlg->Edit1->text(), QStringLiteral("ＭＳ 明朝")) << "the title group is untouched";
}

TEST_F(PrintSettings, ASizeThatIsNoNumberStopsBeforeTheFontDialog)
{
    dlg->Edit2->setText(QStringLiteral("big"));
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    dlg->Button1->click();
    // A single entry, the message, proves that no font dialog followed the failed conversion.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].message.text, QStringLiteral("'big' は整数ではありません."));
}

TEST_F(PrintSettings, ThePrinterSetupGoesThroughTheHost)
{
    dialogs.answerPrinterSetup(false);
    dlg->Button3->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].kind, QStringLiteral("printerSetup"));
}

TEST_F(PrintSettings, TheMarginSpinEditHasNoRange)
{
    platform::ui::SpinEdit* spin = dlg->CSpinEdit1;
    spin->setText(QStringLiteral("150"));
    spin->stepUp();
    EXPECT_EQ(spin->text(), QStringLiteral("151"));
    spin->setText(QStringLiteral("0"));
    spin->stepDown();
    EXPECT_EQ(spin->text(), QStringLiteral("-1"));
    // Text that is no number counts as 0, so one step up gives 1.
    spin->setText(QStringLiteral("abc"));
    spin->stepUp();
    EXPECT_EQ(spin->text(), QStringLiteral("1"));
    spin->setText(QString());
    // Reading the value writes the 0 back into the empty field, which the next check relies on;
    // the order of the two matters.
    EXPECT_EQ(spin->value(), 0);
    EXPECT_EQ(spin->text(), QStringLiteral("0"));
}

TEST(SpinEdit, RangeAppliesWhenSetSteppedOrLeft)
{
    platform::ui::SpinEdit spin;
    // With only the maximum set, 0 acts as the lower bound, as the -5 below shows.
    spin.setMaxValue(10000);
    spin.setValue(20000);
    EXPECT_EQ(spin.text(), QStringLiteral("10000"));
    spin.setValue(-5);
    EXPECT_EQ(spin.text(), QStringLiteral("0"));
    // setText goes round the range that setValue applies, so 12000 stays although the maximum is
    // 10000.
    spin.setText(QStringLiteral("12000"));
    EXPECT_EQ(spin.value(), 12000) << "reading applies no range";
    // A fraction is no whole number: it reads as 0 and is replaced in the field, not rounded.
    spin.setText(QStringLiteral("1.5"));
    EXPECT_EQ(spin.value(), 0);
    EXPECT_EQ(spin.text(), QStringLiteral("0"));
    // Typing: only digits, signs and the decimal separator get through the field's own check.
    spin.setText(QString());
    QTest::keyClicks(&spin, QStringLiteral("1a-2.x"));
    // The check looks at single characters, not at the whole: "a" and "x" are dropped, yet "1-2."
    // remains, which is no number.
    EXPECT_EQ(spin.text(), QStringLiteral("1-2."));
    // The handler gets the key by reference, and setting it to a null character swallows it; "3-4"
    // arrives as "34".
    spin.onKeyPress = [](QChar& key) {
        if (key == QLatin1Char('-'))
            key = QChar();
    };
    spin.setText(QString());
    QTest::keyClicks(&spin, QStringLiteral("3-4"));
    EXPECT_EQ(spin.text(), QStringLiteral("34"));
}

TEST(Colors, TheOriginalLayoutHasRedInTheLowByte)
{
    EXPECT_EQ(platform::ui::colorFromTColor(0x0000FF), QColor(255, 0, 0));
    // The low byte 0xAA is red 170, the middle byte 0x88 is green 136 and the high byte is blue 0.
    EXPECT_EQ(platform::ui::colorFromTColor(0x0088AA), QColor(170, 136, 0));
    EXPECT_EQ(platform::ui::tcolorFromColor(QColor(255, 0, 255)), 0xFF00FF);
    EXPECT_EQ(platform::ui::tcolorFromColor(QColor(0, 128, 0)), 0x008000);
}

} // namespace
