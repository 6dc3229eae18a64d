// What makes the program behave as a desktop program should: Qt's own texts in Japanese, titles
// shown as they are, keys and placement of the small dialogs.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "printing/UPrint.h"
#include "support/WindowFixture.h"
#include "transfer/run/Unit2.h"

namespace {

class DesktopBehaviour : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
    }
};

// Without an installed translator translate() returns the source text, which is what these checks
// rule out.
TEST_F(DesktopBehaviour, QtsOwnTextsAreJapanese)
{
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

// Qt takes [*] in a window title as the place of the modified mark and removes it from the native
// title. The check therefore reads the window handle, which exists only after show().
TEST_F(DesktopBehaviour, AListNameWithTheModifiedMarkerShowsAsItIs)
{
    form->trackList().setListFileName(music.path() + QStringLiteral("/best [*] of.mpl"));
    form->show();
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_EQ(form->windowHandle()->title(), QStringLiteral("ノルヴァ - best [*] of"));
}

// A QMenu collapses neighbouring separators by default, so with the hidden item between them one
// would vanish.
TEST_F(DesktopBehaviour, TheSeparatorsAroundTheHiddenToolItemStay)
{
    const auto* menu = form->findChild<QMenu*>(QStringLiteral("D2"));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(form->Tool1->isVisible());
    EXPECT_FALSE(menu->separatorsCollapsible());
}

TEST_F(DesktopBehaviour, EscLeavesTheProgressDialogAndEnterOnTheFocusedStopButtonStops)
{
    Form2->show();
    // Cleared first, so that a true value at the end can only come from the keys pressed here.
    Form2->AbortRequested = false;
    QTest::keyClick(Form2, Qt::Key_Escape);
    EXPECT_TRUE(Form2->isVisible());
    Form2->Button1->setFocus();
    QTest::keyClick(Form2->Button1, Qt::Key_Return);
    EXPECT_TRUE(Form2->AbortRequested);
    Form2->hide();
}

TEST_F(DesktopBehaviour, ThePrintSettingsDialogStandsInTheMiddleOfTheScreen)
{
    OKBottomDlg->show();
    const QPoint middle = OKBottomDlg->screen()->availableGeometry().center();
    // The two pixels allow for rounding, as QRect::center() falls on whole pixels. The empty font
    // answer below stands for a cancelled dialog.
    EXPECT_LE((OKBottomDlg->frameGeometry().center() - middle).manhattanLength(), 2);
    // Enter on a focused 変更 opens the font dialog instead of starting to print.
    dialogs.answerFont(std::nullopt);
    OKBottomDlg->Button1->setFocus();
    QTest::keyClick(OKBottomDlg->Button1, Qt::Key_Return);
    EXPECT_TRUE(OKBottomDlg->isVisible());
    EXPECT_EQ(dialogs.asked().back().kind, QStringLiteral("chooseFont"));
    OKBottomDlg->hide();
}

} // namespace
