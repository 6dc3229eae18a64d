#pragma once

#include <QString>

namespace platform::fs {
class IniFile;
}

// The print settings of section Printer, as the print settings dialog holds them: font names and
// sizes as text, colours as 0x00BBGGRR values, and the top margin correction as the text of its
// field. A fresh value holds the dialog's designed defaults.
struct PrintSettings {
    QString titleFont = QStringLiteral("ＭＳ 明朝");
    QString titleSize = QStringLiteral("12");
    int titleColor = 0xFF00FF;
    QString listFont = QStringLiteral("ＭＳ 明朝");
    QString listSize = QStringLiteral("9");
    int listColor = 0;
    QString margin = QStringLiteral("0");

    // Reads the keys in their fixed order; the margin is read as an integer and kept as its
    // decimal text.
    static PrintSettings read(const platform::fs::IniFile& ini);
    // Writes every key in the same order. The margin text is converted last: when it is no
    // integer, everything else has been written and platform::ConvertError is thrown.
    void write(platform::fs::IniFile& ini) const;
};
