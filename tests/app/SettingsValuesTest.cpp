// The two settings values against an INI file, without a window.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "options/Options.h"
#include "platform/Exception.h"
#include "platform/fs/IniFile.h"
#include "printing/PrintSettings.h"

namespace {

// Each test gets its own fixture object and so its own temporary folder, which is removed with it.
// The INI file does not exist until a test writes it.
class SettingsValues : public ::testing::Test {
protected:
    QString path() const { return dir.path() + QStringLiteral("/norva.ini"); }
    QTemporaryDir dir;
};

TEST_F(SettingsValues, AFreshValueIsEmptyAndAMissingFileGivesTheDefaults)
{
    const Options fresh;
    EXPECT_FALSE(fresh.isUseMP3Folder);
    EXPECT_EQ(fresh.TransWait, 0);
    // The defaults come from read(), not from the members' initial values: TransWait is 0 in a
    // fresh value but 100 when the file is missing.
    const Options read = Options::read(platform::fs::IniFile(path()));
    EXPECT_TRUE(read.isUseMP3Folder);
    EXPECT_TRUE(read.isSaveLastTransDrive);
    EXPECT_EQ(read.TransWait, 100);
    EXPECT_FALSE(read.isAutoTool);
    EXPECT_TRUE(read.ToolPath.isEmpty());

    const PrintSettings print = PrintSettings::read(platform::fs::IniFile(path()));
    EXPECT_EQ(print.titleFont, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(print.titleSize, QStringLiteral("12"));
    EXPECT_EQ(print.titleColor, 0xFF00FF);
    EXPECT_EQ(print.listSize, QStringLiteral("9"));
    EXPECT_EQ(print.margin, QStringLiteral("0"));
}

TEST_F(SettingsValues, WrittenInTheFileOrderAndReadBack)
{
    Options options;
    options.MP3Folder = QStringLiteral("/home/u/音楽");
    options.TransDrive = QStringLiteral("/media/stick");
    options.isSaveLastTransDrive = true;
    options.TransWait = 250;
    options.ToolOpt = QStringLiteral("-a \"b c\"");
    options.isAutoTool = true;
    PrintSettings print;
    print.listColor = 0x0000FF;
    print.margin = QStringLiteral("-12");

    platform::fs::IniFile ini(path());
    options.write(ini);
    print.write(ini);
    ini.updateFile();
    // The byte comparison pins key order, CRLF line ends and number forms. Unset strings still get
    // a line ("ToolName="), flags become 0 or 1, and colours are decimal: 0xFF00FF is 16711935,
    // 0x0000FF is 255.
    EXPECT_EQ(ini.bytes(), QByteArray("[Option]\r\nMP3Folder=/home/u/音楽\r\nTransDrive=/media/stick\r\n"
                                      "isUseMP3Folder=0\r\nisSaveLastTransDrive=1\r\nTransWait=250\r\n"
                                      "ToolName=\r\nToolPath=\r\nToolOpt=-a \"b c\"\r\nisAutoTool=1\r\n"
                                      "[Printer]\r\nTitleFont=ＭＳ 明朝\r\nTitleSize=12\r\nTitleColor=16711935\r\n"
                                      "ListFont=ＭＳ 明朝\r\nListSize=9\r\nListColor=255\r\nmargin=-12\r\n"));

    // A second IniFile on the same path takes the values from disk, so this part depends on
    // updateFile() having run.
    const platform::fs::IniFile again(path());
    const Options back = Options::read(again);
    EXPECT_EQ(back.MP3Folder, options.MP3Folder);
    EXPECT_EQ(back.ToolOpt, options.ToolOpt);
    EXPECT_EQ(back.TransWait, 250);
    // The stored 0 has to win here, since a missing file would give true.
    EXPECT_FALSE(back.isUseMP3Folder);
    EXPECT_TRUE(back.isAutoTool);
    EXPECT_EQ(PrintSettings::read(again).margin, QStringLiteral("-12"));
    EXPECT_EQ(PrintSettings::read(again).listColor, 255);
}

TEST_F(SettingsValues, AMarginThatIsNoNumberFailsAfterTheOtherKeys)
{
    PrintSettings print;
    print.margin = QString();
    platform::fs::IniFile ini(path());
    try {
        print.write(ini);
        // Reached only if write() does not throw; FAIL() then ends the test.
        FAIL() << "an empty margin is no integer";
    } catch (const platform::ConvertError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'' は整数ではありません"));
    }
    // The margin is converted last, so the keys before it are already in ini when the exception
    // leaves write(), and no margin line is added.
    EXPECT_TRUE(ini.bytes().contains("ListColor=0\r\n"));
    EXPECT_FALSE(ini.bytes().contains("margin"));
}

} // namespace
