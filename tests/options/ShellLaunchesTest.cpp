// Folders, documents and the manual handed to the desktop, and the About box.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include "options/UAbout.h"
#include "support/WindowFixture.h"

namespace {

class ShellLaunches : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
    }
    // Joins kind and target of each launch into one string, in the order they were made.
    // Parameters are left out, so a test that cares about them has to look at shell.calls itself.
    QStringList opened() const
    {
        QStringList out;
        for (const auto& call : shell.calls)
            out << call.kind + QLatin1Char(' ') + call.target;
        return out;
    }
};

TEST_F(ShellLaunches, DocumentsAndTheDestinationAreHandedOverAsTheyStand)
{
    trigger("E1");
    // The destination is not checked before it is handed over: a relative or missing path is
    // passed on unchanged, and an empty field still makes a call, seen below as "open " with
    // nothing after it.
    form->Edit1->setText(QStringLiteral("relative/or/missing"));
    trigger("O1");
    form->Edit1->setText(QString());
    form->SpeedButton2->click();
    EXPECT_EQ(opened(),
              (QStringList{
                  QStringLiteral("open ") + QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                  QStringLiteral("open relative/or/missing"),
                  QStringLiteral("open "),
              }));
}

TEST_F(ShellLaunches, TheMusicFolderOnlyWhenItIsAFolder)
{
    const QString file = fixtures::writeFile(music.path(), QStringLiteral("a.mp3"), "x");
    // Unlike the destination, the music folder is tested first. An empty path, a plain file and a
    // missing folder each make no call at all.
    for (const QString& folder : {QString(), file, music.path() + QStringLiteral("/gone")}) {
        form->settings().MP3Folder = folder;
        trigger("N31");
    }
    EXPECT_TRUE(shell.calls.empty());
    form->settings().MP3Folder = music.path();
    trigger("N31");
    EXPECT_EQ(opened(), QStringList{QStringLiteral("open ") + music.path()});
}

TEST_F(ShellLaunches, TheManualBesideTheProgramOrItsMissingPath)
{
    // Triggered before the manual exists, to show that its path is handed over anyway. The second
    // call comes after the file was written and must give the same target.
    trigger("H2");
    fixtures::writeFile(home->path(), QStringLiteral("norva.html"), "<html></html>");
    trigger("ToolButton15");
    const QString manual = home->path() + QStringLiteral("/norva.html");
    EXPECT_EQ(opened(), (QStringList{QStringLiteral("open ") + manual, QStringLiteral("open ") + manual}));
}

TEST_F(ShellLaunches, TheToolThatStartsIsTheFileThatWasTested)
{
    const QString program = fixtures::writeFile(music.path(), QStringLiteral("tagger"), "#!/bin/sh\n");
    // The script and the text file get the same permissions, so the execute bit cannot be what
    // tells a program from a document.
    QFile(program).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString document = fixtures::writeFile(music.path(), QStringLiteral("notes.txt"), "read me");
    // As on a FAT medium mounted without showexec: every file carries the execute bit.
    QFile(document).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString before = QDir::currentPath();
    // A bare "tagger" can only be found through the current folder, so that is moved to where the
    // script lies. The recorded target must be the full path.
    QDir::setCurrent(music.path());
    form->settings().ToolPath = QStringLiteral("tagger"); // no "/": the file in the current folder, not one on PATH
    form->settings().ToolOpt = QStringLiteral("-v \"a b\"");
    form->options().Tool1Click();
    form->settings().ToolPath = document;
    form->options().Tool1Click();
    form->settings().ToolPath = QStringLiteral("/bin/true");
    form->options().Tool1Click();
    // Restored before the assertion below, because a failing ASSERT leaves the test at once and
    // later tests would inherit the changed folder.
    QDir::setCurrent(before);
    ASSERT_EQ(shell.calls.size(), 3u);
    EXPECT_EQ(shell.calls[2].kind, QStringLiteral("run")) << "an ELF program runs";
    EXPECT_EQ(shell.calls[0].kind, QStringLiteral("run"));
    EXPECT_EQ(shell.calls[0].target, program);
    EXPECT_EQ(shell.calls[0].parameters, QStringLiteral("-v \"a b\""));
    EXPECT_EQ(shell.calls[1].kind, QStringLiteral("open")) << "a document opens in its application";
    EXPECT_EQ(shell.calls[1].target, document);
}

TEST_F(ShellLaunches, TheAboutBox)
{
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_EQ(AboutBox->windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(AboutBox->size(), QSize(298, 140));
    EXPECT_EQ(AboutBox->ProductName->text(), QStringLiteral("ノルヴァ"));
    // The gap is a full-width space (U+3000); an ordinary one would not match.
    EXPECT_EQ(AboutBox->Version->text(), QStringLiteral("Version　1.11"));
    EXPECT_FALSE(AboutBox->ProgramIcon->pixmap().isNull());
    EXPECT_EQ(AboutBox->ProgramIcon->geometry(), QRect(8, 8, 65, 57));
    EXPECT_TRUE(AboutBox->OKButton->isDefault());
    // Stays false if the box never opens, as the lambda is the only place that sets it.
    bool shown = false;
    dialogs.answerDialog(QStringLiteral("AboutBox"), [&](QDialog&) {
        shown = AboutBox->isVisible();
        AboutBox->OKButton->click();
    });
    trigger("N10");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(AboutBox->isVisible());
}

} // namespace
