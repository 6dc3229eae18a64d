#pragma once

#include <QString>

namespace platform::fs {
class IniFile;
}

// The nine settings of section Option, and one of ours after them, named as the settings file names them. A fresh value
// is empty, false and 0; read() gives the file's values, or each key's default where it is missing.
struct Options {
    QString MP3Folder;
    QString TransDrive;
    bool isUseMP3Folder = false;
    bool isSaveLastTransDrive = false;
    int TransWait = 0;
    QString ToolName;
    QString ToolPath;
    QString ToolOpt;
    bool isAutoTool = false;
    // Ours, not the original's: a transfer, a reorder and an update end by writing a playlist of
    // the folder's songs in list order into the destination (its folder's name, .m3u).
    bool isWritePlaylist = false;
    // Ours too: the songs' names on the medium begin with their place in the list ("001 曲名.mp3"),
    // for players that sort a folder's songs by name.
    bool isNumberNames = false;
    // Ours too: the tag columns come from a file's ID3v2 tag as well, its fields before the ID3v1
    // trailer's.
    bool isReadID3v2 = false;

    // Reads the keys in their fixed order.
    static Options read(const platform::fs::IniFile& ini);
    // Writes every key, in the same order. Our own keys are written only when the option is on or the
    // file holds it already, so that a settings file of the original stays byte for byte.
    void write(platform::fs::IniFile& ini) const;
};
