/*
 * Carries the settings between an Options value and the Option section of an ini file. Reading and
 * writing spell each key separately, so a key changed in one must be changed in the other, or a
 * saved value is no longer found.
 */
#include "options/Options.h"

#include "platform/fs/IniFile.h"

namespace {

const QString kOption = QStringLiteral("Option");

} // namespace

// The defaults given here count for missing keys and differ from a fresh Options: an empty file
// gives TransWait 100 and isUseMP3Folder true, where Options{} holds 0 and false.
Options Options::read(const platform::fs::IniFile& ini)
{
    Options o;
    o.MP3Folder = ini.readString(kOption, QStringLiteral("MP3Folder"), QString());
    o.TransDrive = ini.readString(kOption, QStringLiteral("TransDrive"), QString());
    o.isUseMP3Folder = ini.readBool(kOption, QStringLiteral("isUseMP3Folder"), true);
    o.isSaveLastTransDrive = ini.readBool(kOption, QStringLiteral("isSaveLastTransDrive"), true);
    o.TransWait = ini.readInteger(kOption, QStringLiteral("TransWait"), 100);
    o.ToolName = ini.readString(kOption, QStringLiteral("ToolName"), QString());
    o.ToolPath = ini.readString(kOption, QStringLiteral("ToolPath"), QString());
    o.ToolOpt = ini.readString(kOption, QStringLiteral("ToolOpt"), QString());
    o.isAutoTool = ini.readBool(kOption, QStringLiteral("isAutoTool"), false);
    o.isWritePlaylist = ini.readBool(kOption, QStringLiteral("isWritePlaylist"), false);
    o.isNumberNames = ini.readBool(kOption, QStringLiteral("isNumberNames"), false);
    o.isReadID3v2 = ini.readBool(kOption, QStringLiteral("isReadID3v2"), false);
    return o;
}

void Options::write(platform::fs::IniFile& ini) const
{
    ini.writeString(kOption, QStringLiteral("MP3Folder"), MP3Folder);
    ini.writeString(kOption, QStringLiteral("TransDrive"), TransDrive);
    ini.writeBool(kOption, QStringLiteral("isUseMP3Folder"), isUseMP3Folder);
    ini.writeBool(kOption, QStringLiteral("isSaveLastTransDrive"), isSaveLastTransDrive);
    ini.writeInteger(kOption, QStringLiteral("TransWait"), TransWait);
    ini.writeString(kOption, QStringLiteral("ToolName"), ToolName);
    ini.writeString(kOption, QStringLiteral("ToolPath"), ToolPath);
    ini.writeString(kOption, QStringLiteral("ToolOpt"), ToolOpt);
    ini.writeBool(kOption, QStringLiteral("isAutoTool"), isAutoTool);
    // The hasKey test matters when the option is switched off again: the file still holds the key
    // as on, and without writing false over it the next read would turn the option back on. Off
    // with no key writes nothing, and read() gives false anyway. The two options below work alike.
    if (isWritePlaylist || ini.hasKey(kOption, QStringLiteral("isWritePlaylist")))
        ini.writeBool(kOption, QStringLiteral("isWritePlaylist"), isWritePlaylist);
    if (isNumberNames || ini.hasKey(kOption, QStringLiteral("isNumberNames")))
        ini.writeBool(kOption, QStringLiteral("isNumberNames"), isNumberNames);
    if (isReadID3v2 || ini.hasKey(kOption, QStringLiteral("isReadID3v2")))
        ini.writeBool(kOption, QStringLiteral("isReadID3v2"), isReadID3v2);
}
