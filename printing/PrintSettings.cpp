/*
 * Moves the print settings between the struct and one ini section. Reading falls back on the
 * struct's own initial values, and writing uses the same keys, so the two methods must change
 * together.
 */
#include "printing/PrintSettings.h"

#include "platform/Exception.h"
#include "platform/fs/IniFile.h"
#include "platform/text/Numbers.h"

namespace {

const QString kPrinter = QStringLiteral("Printer");

} // namespace

PrintSettings PrintSettings::read(const platform::fs::IniFile& ini)
{
    const PrintSettings designed;
    PrintSettings s;
    s.titleFont = ini.readString(kPrinter, QStringLiteral("TitleFont"), designed.titleFont);
    // Sizes are taken as text without conversion, so one that is not a number does not fail here
    // but where the printing code converts it.
    s.titleSize = ini.readString(kPrinter, QStringLiteral("TitleSize"), designed.titleSize);
    s.titleColor = ini.readInteger(kPrinter, QStringLiteral("TitleColor"), designed.titleColor);
    s.listFont = ini.readString(kPrinter, QStringLiteral("ListFont"), designed.listFont);
    s.listSize = ini.readString(kPrinter, QStringLiteral("ListSize"), designed.listSize);
    s.listColor = ini.readInteger(kPrinter, QStringLiteral("ListColor"), designed.listColor);
    // The default is a plain 0 because this read needs a number, while the field holds text.
    s.margin = QString::number(ini.readInteger(kPrinter, QStringLiteral("margin"), 0));
    return s;
}

void PrintSettings::write(platform::fs::IniFile& ini) const
{
    ini.writeString(kPrinter, QStringLiteral("TitleFont"), titleFont);
    ini.writeString(kPrinter, QStringLiteral("TitleSize"), titleSize);
    ini.writeInteger(kPrinter, QStringLiteral("TitleColor"), titleColor);
    ini.writeString(kPrinter, QStringLiteral("ListFont"), listFont);
    ini.writeString(kPrinter, QStringLiteral("ListSize"), listSize);
    ini.writeInteger(kPrinter, QStringLiteral("ListColor"), listColor);
    // The conversion runs before the write, so when it throws, this key is not written.
    ini.writeInteger(kPrinter, QStringLiteral("margin"), platform::text::StrToInt(margin));
}
