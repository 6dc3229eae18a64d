#pragma once

#include <QString>

namespace platform::fs {
class IniFile;
}

// The nine settings of section Option, named as the settings file names them. A fresh value is
// empty, false and 0; read() gives the file's values, or each key's default where it is missing.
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

    // Reads the keys in their fixed order.
    static Options read(const platform::fs::IniFile& ini);
    // Writes every key, in the same order.
    void write(platform::fs::IniFile& ini) const;
};
