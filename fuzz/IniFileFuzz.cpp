// The settings file: read, query, write, and read again what was written.
#include "FuzzSupport.h"
#include "options/Options.h"
#include "platform/fs/IniFile.h"
#include "printing/PrintSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzzFile(fuzzBytes(data, size));
    platform::fs::IniFile ini(path);
    Options options = Options::read(ini);
    const PrintSettings print = PrintSettings::read(ini);
    options.TransDrive += QStringLiteral("/新しい");
    options.write(ini);
    try {
        print.write(ini);
    } catch (const std::exception&) {
    }
    ini.writeString(QStringLiteral("Form"), QStringLiteral("Top"), QStringLiteral("5"));
    const QByteArray written = ini.bytes();
    const QString again = fuzzFile(written);
    const platform::fs::IniFile reread(again);
    // What could be written reads back: a value on one line, short of the 2047-byte cut, without
    // blanks at its ends or a pair of enclosing quotes (the profile rules take those off).
    const QString& value = options.TransDrive;
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const bool storable =
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')) && !value.contains(QChar())
        && value.toUtf8().size() < 2000 && !blank(value.front())
        && !(value.size() >= 2 && value.front() == QLatin1Char('"') && value.back() == QLatin1Char('"'));
    if ((storable && Options::read(reread).TransDrive != value)
        || reread.readString(QStringLiteral("form"), QStringLiteral("TOP"), QString()) != QStringLiteral("5"))
        abort();
    return 0;
}
