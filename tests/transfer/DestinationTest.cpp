/*
 * Drives the main window's destination field and checks what follows from a change: the drive
 * label with its free space, the meter's maximum and the verdict on the song list. A new text in
 * the field works out the drive at once, while a change of the list looks at the drive again and
 * then compares the total size with the room. Most tests use the real mounts; one puts its own
 * drive function into the shared services to control the free space. Browsing by button or menu
 * ends in the same field, so it takes the same path.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/fs/Mounts.h"
#include "platform/text/SizeText.h"
#include "platform/ui/ProgressMeter.h"
#include "support/WindowFixture.h"

namespace {

class Destination : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
    }
};

TEST_F(Destination, TypingAFolderShowsItsDriveAtOnce)
{
    form->Edit1->setText(music.path());
    const QString caption = form->Label3->text();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("種類："))) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" byte")));
    EXPECT_TRUE(caption.contains(QStringLiteral("  空き容量：")));
    EXPECT_FALSE(caption.contains(QStringLiteral("存在しない")));
    const auto mounts = platform::fs::currentMounts();
    const auto* mount = platform::fs::mountOf(music.path(), mounts);
    ASSERT_NE(mount, nullptr);
    const std::int64_t free = platform::fs::diskFree(mount->mountPoint);
    ASSERT_GT(free, 1024);
    // Free space moves while other tests write files in parallel; the maximum follows it closely.
    EXPECT_NEAR(form->ProgressBar1->max(), static_cast<double>(std::min<std::int64_t>(free / 1024, INT32_MAX)),
                262144.0);
}

TEST_F(Destination, AnEmptyOrRelativeFieldIsADriveThatDoesNotExist)
{
    // A real folder is set first so that the empty text is a change; QLineEdit does not signal
    // when it is given the text it already has.
    form->Edit1->setText(music.path());
    for (const QString& text : {QString(), QStringLiteral("relative/MUSIC")}) {
        form->Edit1->setText(text);
        // The -1 that stands for unknown free space is shown as it is, while the meter's maximum
        // becomes 0 and not a negative number.
        EXPECT_EQ(form->Label3->text(), QStringLiteral("種類：存在しない  空き容量：-1 byte")) << text.toStdString();
        EXPECT_EQ(form->Label3->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(form->ProgressBar1->max(), 0);
    }
}

TEST_F(Destination, AChangeOfDestinationJudgesTheListAgainstTheNewMedium)
{
    form->Edit1->setText(music.path());
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Status")) << "no verdict before the list has been counted";
    form->Edit1->clear();
    // The file is exactly 4096 bytes, so the meter's position further down is 4096 / 1024 = 4. At
    // the empty destination the same 4 KiB stand against a maximum of 0, hence the red verdict.
    form->trackList().AddFile(fixtures::writeFile(music.path(), QStringLiteral("a.mp3"), QByteArray(4096, 'x')));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Over!!")) << "nothing is free at an empty destination";
    EXPECT_EQ(form->Label4->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    form->Edit1->setText(music.path());
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Good!"));
    EXPECT_EQ(form->Label4->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(form->ProgressBar1->position(), 4);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("MP3ファイル数：1　サイズ合計：4,096 byte"));
    // Clearing the field turns the verdict back although the list has not changed, so the verdict
    // depends on both.
    form->Edit1->clear();
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Over!!"));
}

// The medium fills up or empties while the folder stays the same: the next change of the list
// works the drive out anew, shows it and judges the list against it, in one pass, with the
// status label, the meter and the verdict telling of the same room.
TEST_F(Destination, TheTotalsWorkTheRoomOutAnewEachTime)
{
    std::int64_t freeBytes = 8 * 1024;
    int looks = 0;
    // The function captures freeBytes and looks by reference, so changing the variable later
    // changes what the next look at the drive reports, and each look is counted.
    services->driveStatusOf = [&](const QString& folder) {
        ++looks;
        DriveStatus status;
        status.type = platform::fs::DriveType::Removable;
        status.freeBytes = freeBytes;
        status.mountPoint = folder;
        return status;
    };
    form->Edit1->setText(music.path());
    ASSERT_EQ(form->ProgressBar1->max(), 8);
    // The count starts here because setting the field has already looked at the drive.
    const int looksBefore = looks;
    form->trackList().AddFile(fixtures::writeFile(music.path(), QStringLiteral("a.mp3"), QByteArray(6 * 1024, 'x')));
    EXPECT_EQ(looks, looksBefore + 1) << "one look at the drive per change of the list";
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Good!"));
    // Nothing is told about the smaller room; only the next song added brings it to light. The
    // list is then 6 + 1 = 7 KiB, which would have fitted the old 8 KiB but not the new 4, so a
    // verdict based on the earlier look would still be good.
    freeBytes = 4 * 1024;
    form->trackList().AddFile(fixtures::writeFile(music.path(), QStringLiteral("b.mp3"), QByteArray(1024, 'x')));
    EXPECT_EQ(looks, looksBefore + 2);
    EXPECT_EQ(form->ProgressBar1->max(), 4);
    EXPECT_TRUE(form->Label3->text().endsWith(QStringLiteral("空き容量：4,096 byte")))
        << form->Label3->text().toStdString();
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Over!!"));
}

TEST_F(Destination, BrowsingOpensAtTheDestinationAndCancellingChangesNothing)
{
    form->Edit1->setText(music.path());
    const QString label = form->Label3->text();
    // An empty optional is the answer of a user who cancels; the field and the label must then
    // stay as they were.
    dialogs.answerBrowseFolder(std::nullopt);
    form->Button1->click();
    EXPECT_EQ(form->Edit1->text(), music.path());
    EXPECT_EQ(form->Label3->text(), label);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].folder.title, QStringLiteral("転送先のフォルダを選択してください"));
    EXPECT_EQ(dialogs.asked()[0].folder.initialFolder, music.path());

    form->Edit1->clear();
    dialogs.answerBrowseFolder(home->path());
    trigger("C2");
    EXPECT_EQ(form->Edit1->text(), home->path());
    EXPECT_NE(form->Label3->text(), QStringLiteral("種類：存在しない  空き容量：-1 byte"));
    // After the field was cleared the dialog gets an empty start folder, not the one used before.
    EXPECT_EQ(dialogs.asked()[1].folder.initialFolder, QString());
}

TEST_F(Destination, TheBrowseButtonIsAsDesigned)
{
    EXPECT_EQ(form->Button1->text(), QStringLiteral("参照"));
    EXPECT_EQ(form->Button1->toolTip(), QStringLiteral("転送先を別の場所に切り替えまる"));
    // The numbers are x, y, width and height, so the field's right edge lies at 48 + 273 = 321.
    EXPECT_EQ(form->Edit1->geometry(), QRect(48, 4, 273, 20));
}

} // namespace
