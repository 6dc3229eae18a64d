/*
 * Checks how ini files are read and rewritten, byte for byte where writing is concerned. Reading
 * looks up a section and key without regard to case and falls back on the caller's default.
 * Writing goes through the write methods and then updateFile, which puts the changes on disk or
 * throws WriteError. The tests compare the resulting file with exact bytes, so line ends and blank
 * lines count as much as values.
 */
#include "platform/fs/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Exception.h"
#include "support/Fixtures.h"

using platform::fs::IniFile;

namespace {

class Ini : public ::testing::Test {
protected:
    // The name is the same on each call, so a second write in one test replaces the first file.
    QString write(const QByteArray& bytes) { return fixtures::writeFile(dir.path(), QStringLiteral("s.ini"), bytes); }
    QTemporaryDir dir;
};

TEST_F(Ini, ReadingFollowsTheProfileRules)
{
    const QString path = write("; comment\r\n"
                               "[option]\r\n"
                               "transwait = 0x1F4 \r\n"
                               "Dollar=$1F4\r\n"
                               "Unit=500ms\r\n"
                               "Quoted=\"  spaced value \"\r\n"
                               "Single='x'\r\n"
                               "Half=\"open\r\n"
                               "Word=yes\r\n"
                               "Zero=0\r\n"
                               "Seven=7\r\n"
                               "Negative=-1\r\n"
                               "Empty=\r\n"
                               "Dup=first\r\n"
                               "Dup=second\r\n"
                               "[Other]\r\n"
                               "Key=other\r\n"
                               "[OPTION]\r\n"
                               "Late=ignored\r\n");
    const IniFile ini(path);
    const QString s = QStringLiteral("Option");
    // 0x1F4 is 256 + 240 + 4 = 500; the spaces around the equals sign and after the value do not
    // count.
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("TransWait"), 100), 500);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("dollar"), 100), 500);
    // A number followed by other characters is no number at all: 500ms gives the default 100, not
    // 500.
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Unit"), 100), 100);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Missing"), 100), 100);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Empty"), 100), 100);
    // A matching pair of quotes is taken off and protects the spaces inside; the lone quote of
    // Half stays part of the value.
    EXPECT_EQ(ini.readString(s, QStringLiteral("Quoted"), QString()), QStringLiteral("  spaced value "));
    EXPECT_EQ(ini.readString(s, QStringLiteral("Single"), QString()), QStringLiteral("x"));
    EXPECT_EQ(ini.readString(s, QStringLiteral("Half"), QString()), QStringLiteral("\"open"));
    // A key that is there with an empty value is not missing: readString returns the empty text,
    // though readInteger above returned its default.
    EXPECT_EQ(ini.readString(s, QStringLiteral("Empty"), QStringLiteral("d")), QString());
    EXPECT_EQ(ini.readString(s, QStringLiteral("Dup"), QString()), QStringLiteral("first"));
    EXPECT_EQ(ini.readString(QStringLiteral("other"), QStringLiteral("KEY"), QString()), QStringLiteral("other"));
    // The second [OPTION] repeats the first section in another case, and its keys are not found;
    // as with Dup, the first one counts.
    EXPECT_EQ(ini.readString(s, QStringLiteral("Late"), QStringLiteral("d")), QStringLiteral("d"));
    // yes is not a number, so the result is whatever default was passed, which the two opposite
    // defaults show. For numbers, anything but 0 is true, -1 included.
    EXPECT_TRUE(ini.readBool(s, QStringLiteral("Word"), true));
    EXPECT_FALSE(ini.readBool(s, QStringLiteral("Word"), false));
    EXPECT_FALSE(ini.readBool(s, QStringLiteral("Zero"), true));
    EXPECT_TRUE(ini.readBool(s, QStringLiteral("Seven"), false));
    EXPECT_TRUE(ini.readBool(s, QStringLiteral("Negative"), false));
}

TEST_F(Ini, LongValuesAreCutTo2047BytesWithoutSplittingACharacter)
{
    const QString path =
        write("[A]\nAscii=" + QByteArray(2048, 'a') + "\nKana=" + QStringLiteral("あ").repeated(700).toUtf8() + "\n");
    const IniFile ini(path);
    // One byte over the limit: of 2048 letters 2047 are left.
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("Ascii"), QString()), QString(2047, QLatin1Char('a')));
    // Three bytes each: 682 characters make 2046 bytes.
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("Kana"), QString()),
              QStringLiteral("あ").repeated(682));
    // 2045 letters and a four-byte emoji make 2049 bytes: the emoji goes whole, not half of it.
    const QString emoji = QStringLiteral("\U0001F3B5");
    // This overwrites the same s.ini, so the reads through ini have to come before it, as the one
    // through withEmoji comes before the next write.
    const IniFile withEmoji(write("[A]\nE=" + QByteArray(2045, 'b') + emoji.toUtf8() + "\n"));
    EXPECT_EQ(withEmoji.readString(QStringLiteral("A"), QStringLiteral("E"), QString()),
              QString(2045, QLatin1Char('b')));
    // 2043 + 4 is exactly 2047, so here the emoji is kept.
    const IniFile fits(write("[A]\nE=" + QByteArray(2043, 'b') + emoji.toUtf8() + "\n"));
    EXPECT_EQ(fits.readString(QStringLiteral("A"), QStringLiteral("E"), QString()),
              QString(2043, QLatin1Char('b')) + emoji);
}

TEST_F(Ini, Cp932FilesFromWindowsRead)
{
    // 0x89 cannot begin a UTF-8 character, so these bytes make sense only when read as CP932.
    const QString path = write("[Option]\r\nMP3Folder=C:\\\x89\xb9\x8a\x79\r\n"); // 音楽
    EXPECT_EQ(IniFile(path).readString(QStringLiteral("Option"), QStringLiteral("MP3Folder"), QString()),
              QStringLiteral("C:\\音楽"));
}

TEST_F(Ini, WritingKeepsEveryOtherByte)
{
    // The line ends are mixed on purpose: the LF lines of [Mine] must not become CRLF when other
    // sections change.
    const QByteArray before = "; my notes\r\n"
                              "[Form]\r\n"
                              "Top=5\r\n"
                              "\r\n"
                              "[Mine]\n"
                              "keep = me ; really\n"
                              "[Option]\r\n"
                              "TransWait=100\r\n"
                              "\r\n";
    const QString path = write(before);
    IniFile ini(path);
    ini.writeInteger(QStringLiteral("form"), QStringLiteral("TOP"), 7);
    // A new key goes after the last filled line of its section, ahead of the blank line that
    // separates it from the next.
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Left"), -3);
    // The value is written as given, with no quotes added around it and none escaped.
    ini.writeString(QStringLiteral("Option"), QStringLiteral("ToolOpt"), QStringLiteral("-a \"b c\""));
    // No such section exists yet, so its header and key are added at the end of the file; true is
    // stored as 1.
    ini.writeBool(QStringLiteral("Printer"), QStringLiteral("x"), true);
    ini.updateFile();
    EXPECT_EQ(fixtures::readFile(path), QByteArray("; my notes\r\n"
                                                   "[Form]\r\n"
                                                   "Top=7\r\n" // the key keeps the file's spelling
                                                   "Left=-3\r\n"
                                                   "\r\n"
                                                   "[Mine]\n"
                                                   "keep = me ; really\n"
                                                   "[Option]\r\n"
                                                   "TransWait=100\r\n"
                                                   "ToolOpt=-a \"b c\"\r\n"
                                                   "\r\n"
                                                   "[Printer]\r\n"
                                                   "x=1\r\n"));
}

TEST_F(Ini, AFreshFileAndAFileWithoutAFinalLineEnd)
{
    const QString fresh = dir.path() + QStringLiteral("/fresh.ini");
    // The file does not exist yet; that is no error, and updateFile creates it.
    IniFile ini(fresh);
    ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    // Text outside ASCII is written as UTF-8, three bytes for each of these characters.
    ini.writeString(QStringLiteral("B"), QStringLiteral("k"), QStringLiteral("日本"));
    ini.updateFile();
    EXPECT_EQ(fixtures::readFile(fresh), QByteArray("[A]\r\nk=v\r\n[B]\r\nk=\xe6\x97\xa5\xe6\x9c\xac\r\n"));

    // The last line has no line end. One must be added first, or the new key would run on as
    // k=vn=w.
    const QString cut = write("[A]\r\nk=v");
    IniFile more(cut);
    more.writeString(QStringLiteral("A"), QStringLiteral("n"), QStringLiteral("w"));
    more.updateFile();
    EXPECT_EQ(fixtures::readFile(cut), QByteArray("[A]\r\nk=v\r\nn=w\r\n"));
}

TEST_F(Ini, AReadOnlyFileIsRefusedAndLeftAsItWas)
{
    const QString path = write("[A]\r\nk=old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    IniFile ini(path);
    // This stands outside the try block: a refused write has to show up in updateFile, not when
    // the value is set.
    ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new"));
    try {
        ini.updateFile();
        FAIL() << "no error";
    } catch (const platform::WriteError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("%1 に書き込めません").arg(path));
    }
    EXPECT_EQ(fixtures::readFile(path), QByteArray("[A]\r\nk=old\r\n"));
}

TEST_F(Ini, AFileInAMissingFolderCannotBeWritten)
{
    // The missing folders are not created for the file; updateFile throws instead.
    IniFile ini(dir.path() + QStringLiteral("/no/such/s.ini"));
    ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_THROW(ini.updateFile(), platform::WriteError);
}

} // namespace
