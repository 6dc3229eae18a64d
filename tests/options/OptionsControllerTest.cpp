// The options' controller on its own: the settings, the tool item and the two dialogs, with
// nothing of the main window.
#include "options/OptionsController.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "options/Options.h"
#include "options/UAbout.h"
#include "options/UOption.h"
#include "support/Fixtures.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogHost.h"

namespace {

// Each test drives the real controller and the real dialog boxes; only the dialog answers and the
// launches go through the scripted host and the recording shell.
class OptionsFeature : public ::testing::Test {
protected:
    ScriptedDialogHost dialogs;
    RecordingShell shell;
    QTemporaryDir folder;
    QWidget window;
    QAction toolItem{QStringLiteral("Toolを起動する"), nullptr};
    TOptionBox optionBox{&window};
    TAboutBox aboutBox{&window};
    Options settings;
    // Declared last because it is built from the settings, the tool item and both boxes: members
    // are created in declaration order and destroyed in reverse, so those four exist before it and
    // outlive it.
    OptionsController controller{settings, toolItem, optionBox, aboutBox, nullptr};
};

TEST_F(OptionsFeature, ConfirmedSettingsAreTakenAndTheToolItemFollowsThem)
{
    const QString tool = fixtures::writeFile(folder.path(), QStringLiteral("tagger"), "#!/bin/sh\n");
    // The steps must be registered before O2Click, since the dialog is opened and answered inside
    // that call.
    dialogs.answerDialog(QStringLiteral("OptionBox"), [&](QDialog&) {
        optionBox.Edit3->setText(QStringLiteral("Tagger"));
        optionBox.Edit4->setText(tool);
        optionBox.Button1->click();
    });
    controller.O2Click();
    EXPECT_EQ(settings.ToolName, QStringLiteral("Tagger"));
    EXPECT_EQ(settings.ToolPath, tool);
    EXPECT_EQ(toolItem.text(), QStringLiteral("Taggerを起動する"));
    EXPECT_TRUE(toolItem.isVisible());
}

TEST_F(OptionsFeature, ACancelledDialogChangesNothing)
{
    settings.MP3Folder = QStringLiteral("/music");
    dialogs.answerDialog(QStringLiteral("OptionBox"), [&](QDialog&) {
        // The field is changed before cancelling, so a controller that copied the fields on
        // Button2 as well would fail here.
        optionBox.Edit1->setText(QStringLiteral("/elsewhere"));
        optionBox.Button2->click();
    });
    controller.O2Click();
    EXPECT_EQ(settings.MP3Folder, QStringLiteral("/music"));
}

TEST_F(OptionsFeature, TheDestinationOpensWhereTheFieldLastPointed)
{
    controller.setDestinationFolder(folder.path());
    controller.O1Click();
    // Stops the test when nothing was launched, because calls[0] below would then be out of range.
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].kind, QStringLiteral("open"));
    EXPECT_EQ(shell.calls[0].target, folder.path());
}

} // namespace
