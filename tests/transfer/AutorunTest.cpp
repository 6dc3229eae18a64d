// The autorun file's bytes and the icon file, read back by an independent reader.
#include "transfer/destination/Autorun.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/fs/Mounts.h"
#include "platform/fs/PathParts.h"
#include "platform/ui/IcoWriter.h"
#include "resources/Images.h"
#include "support/WindowFixture.h"

namespace {

// The path has a space and is written after OPEN= without quotes. The ACTION text is spelled as
// byte escapes, so the expected value does not hang on how this source file is encoded, and the
// last line ends in CR LF like the others.
TEST(AutorunFiles, FourCrLfLinesInCp932)
{
    EXPECT_EQ(autorunInf(QStringLiteral("/home/u/My Tools/norva")),
              QByteArray("[Autorun]\r\nOPEN=/home/u/My Tools/norva\r\nACTION=\x83\x6d\x83\x8b\x83\x94\x83\x40\x82\xf0"
                         "\x8b\x4e\x93\xae\x82\xb7\x82\xe9\r\nICON=Norva.ico\r\n"));
}

TEST(AutorunFiles, TheIconIsOne32By32ImageOf16Colours)
{
    const QByteArray ico = platform::ui::icoFile16Colors(programIcon().pixmap(32, 32).toImage());
    // The sum follows the ICO layout: a 6-byte header, a 16-byte directory entry, a 40-byte bitmap
    // header, 16 palette entries of 4 bytes (64), 32 x 32 pixels at half a byte (512) and a mask
    // of one bit per pixel (128), 766 in all.
    ASSERT_EQ(ico.size(), 6 + 16 + 40 + 64 + 512 + 128);
    // The length must be given, because the literal starts with a zero byte and would otherwise be
    // read as an empty string.
    EXPECT_EQ(ico.left(6), QByteArray("\0\0\1\0\1\0", 6));
    QTemporaryDir dir;
    const QString path = fixtures::writeFile(dir.path(), QStringLiteral("Norva.ico"), ico);
    QProcess icotool;
    icotool.start(QStringLiteral("icotool"), {QStringLiteral("-l"), path});
    // This is also false when the program cannot be started, so the test needs icotool on the
    // machine.
    ASSERT_TRUE(icotool.waitForFinished(30000));
    const QString listed = QString::fromUtf8(icotool.readAllStandardOutput());
    EXPECT_TRUE(listed.contains(QStringLiteral("--width=32 --height=32 --bit-depth=4 --palette-size=16")))
        << listed.toStdString();

    // Qt's own reader sees the picture: opaque in the middle, transparent in a corner.
    const QImage back = QImage::fromData(ico, "ICO");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(back.pixel(16, 16)), 255);
    const QImage original = programIcon().pixmap(32, 32).toImage();
    // The icon's mask has one bit per pixel, so partial opacity has to fall to one side: an alpha
    // of 127 in the picture becomes transparent, 128 stays visible.
    EXPECT_EQ(qAlpha(back.pixel(0, 0)) == 0, qAlpha(original.pixel(0, 0)) < 128);
}

TEST(AutorunFiles, AnEmptyPictureGivesATransparentIcon)
{
    // A null image still yields a file of full size, 766 bytes, with its pixels masked out, so a
    // reader gets a picture and not an error.
    const QByteArray ico = platform::ui::icoFile16Colors(QImage());
    ASSERT_EQ(ico.size(), 766);
    const QImage back = QImage::fromData(ico, "ICO");
    ASSERT_EQ(back.size(), QSize(32, 32));
    for (const QPoint at : {QPoint(0, 0), QPoint(16, 16), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(back.pixel(at)), 0);
}

class AutorunCommand : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
    }
};

TEST_F(AutorunCommand, AnEmptyDestinationAsksAndThenWritesNothing)
{
    // Answers are queued before the command that asks for them. Cancel ends the first run after
    // one question; the second run takes two OKs, one for the question and one for the failure
    // message, which makes the three counted at the end.
    dialogs.answerMessage(platform::ui::ModalResult::Cancel);
    trigger("N14");
    EXPECT_EQ(dialogs.asked().back().message.text,
              QStringLiteral("リムーバブルメディアではありませんが、設定しても良いですか？"));
    EXPECT_EQ(dialogs.asked().back().message.caption, QStringLiteral("確認"));
    EXPECT_EQ(dialogs.asked().back().message.buttons, platform::ui::mbOK | platform::ui::mbCancel);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    dialogs.answerMessage(platform::ui::ModalResult::Ok);
    trigger("N14");
    // With an empty field the name is built as "" + "/autorun.inf", which points at the root of
    // the file system.
    EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("ファイル /autorun.inf を作成できません."));
    EXPECT_EQ(dialogs.asked().size(), 3u) << "nothing after the first failure";
}

// A stick that is not mounted: no drive, and the command writes nothing anywhere, neither at the
// root of the disk that holds /media nor at that of a folder not made yet.
TEST_F(AutorunCommand, AMissingDestinationWritesNothingAnywhere)
{
    const auto mounts = platform::fs::currentMounts();
    for (const QString& missing :
         {QStringLiteral("/media/norva-no-user/STICK/MUSIC"), music.path() + QStringLiteral("/STICK/MUSIC")}) {
        // The holder is the mount the missing path would fall under by its name alone, so it is
        // where a wrongly placed file would turn up.
        const QString holder = platform::fs::mountOf(platform::fs::resolvedPath(missing), mounts)->mountPoint;
        // The machine may already have such a file there, so the state before and after is
        // compared instead of expecting none.
        const bool wasThere = QFile::exists(holder + QStringLiteral("/autorun.inf"));
        form->Edit1->setText(missing);
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        dialogs.answerMessage(platform::ui::ModalResult::Ok);
        trigger("N14");
        EXPECT_EQ(dialogs.asked().back().message.text, QStringLiteral("ファイル %1 を作成できません.").arg(missing));
        EXPECT_EQ(QFile::exists(holder + QStringLiteral("/autorun.inf")), wasThere) << holder.toStdString();
    }
    form->Edit1->setText(QStringLiteral("/media/norva-no-user/STICK/MUSIC"));
    EXPECT_TRUE(form->Label3->text().startsWith(QStringLiteral("種類：存在しない")))
        << form->Label3->text().toStdString();
}

} // namespace
