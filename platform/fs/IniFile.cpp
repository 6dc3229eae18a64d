/*
 * Keeps a settings file as a list of lines and searches that list anew for each lookup. The
 * constructor splits and decodes the file; rawValue() finds the section, then the key, then the
 * text after the equals sign, and the typed readers convert its result. Writing changes the list
 * in memory and sets m_dirty, so nothing reaches the file until updateFile(). Lines that are not
 * rewritten keep their raw bytes, which bytes() joins again.
 */
#include "platform/fs/IniFile.h"

#include <QFile>

#include "platform/Exception.h"
#include "platform/fs/FileIo.h"
#include "platform/text/AnsiWidth.h"
#include "platform/text/Codec.h"
#include "platform/text/Lines.h"
#include "platform/text/Numbers.h"

namespace platform::fs {
namespace {

constexpr int kMaxValueBytes = 2047;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// "[Name]" → "Name"; an empty optional for a line that is no section header.
std::optional<QString> sectionName(const QString& line)
{
    const QString t = trimmed(line);
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    // Text after the bracket is ignored and a missing bracket takes the rest of the line: "[ Main
    // ] x" and "[Main" both name Main.
    return trimmed(t.mid(1, close < 0 ? -1 : close - 1));
}

// The key of a "key=value" line; empty for any other line.
QString keyName(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : trimmed(line.left(eq));
}

// At most kMaxValueBytes bytes of the value in the line's own encoding, cut between whole
// characters (a character outside the basic plane is one character, not two halves).
QString cutToBytes(const QString& value, bool utf8)
{
    int bytes = 0;
    for (qsizetype i = 0; i < value.size();) {
        const bool pair = value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(value[i], value[i + 1]) : value[i].unicode();
        bytes += utf8 ? platform::text::utf8CharWidth(c) : platform::text::ansiCharWidth(c);
        // Tested before the character is taken: of three-byte characters 682 fit (2046 bytes), and
        // the next would make 2049.
        if (bytes > kMaxValueBytes)
            return value.left(i);
        i += pair ? 2 : 1;
    }
    return value;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    const QByteArray content = readWholeFile(m_path).value_or(QByteArray());
    text::forEachLine(content, [&](qsizetype start, qsizetype end, qsizetype next) {
        Line line;
        line.raw = content.mid(start, end - start);
        line.ending = content.mid(end, next - end);
        // Decided line by line, so one file may mix both encodings. Plain ASCII counts as UTF-8.
        line.utf8 = text::isValidUtf8(line.raw);
        line.text = line.utf8 ? QString::fromUtf8(line.raw) : text::decodeCp932(line.raw);
        m_lines.push_back(std::move(line));
    });
}

int IniFile::findSection(const QString& section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines[i].text);
        // The first section of that name is used; keys in a later one with the same name are not
        // found.
        if (name && name->compare(section, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int IniFile::sectionEnd(int header) const
{
    int i = header + 1;
    while (i < static_cast<int>(m_lines.size()) && !sectionName(m_lines[static_cast<size_t>(i)].text))
        ++i;
    return i;
}

int IniFile::findKey(int header, const QString& key) const
{
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const QString name = keyName(m_lines[static_cast<size_t>(i)].text);
        // A line starting with = has an empty name and is skipped. With repeated keys the first
        // one counts.
        if (!name.isEmpty() && name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::rawValue(const QString& section, const QString& key) const
{
    const int header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const int index = findKey(header, key);
    if (index < 0)
        return std::nullopt;
    const Line& line = m_lines[static_cast<size_t>(index)];
    QString value = trimmed(line.text.mid(line.text.indexOf(QLatin1Char('=')) + 1));
    // Trimming came first, so blanks inside the quotes survive. The size test keeps a lone quote
    // mark from being taken as both ends.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return cutToBytes(value, line.utf8);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    return rawValue(section, key).value_or(fallback);
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    const auto value = rawValue(section, key);
    return value ? text::StrToIntDef(*value, fallback) : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    // Any number but 0 is true; text that is no number gives the 1 or 0 that stands for fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    return rawValue(section, key).has_value();
}

IniFile::Line IniFile::makeLine(const QString& text)
{
    return Line{text.toUtf8(), QByteArrayLiteral("\r\n"), text, true};
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // Leaves before m_dirty is set, so a refused value causes no write.
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) || value.contains(QChar()))
        return;
    m_dirty = true;
    const QString entry = key + QLatin1Char('=') + value;
    const int header = findSection(section);
    if (header < 0) {
        // Without a line end the new header would be joined to the last line.
        if (!m_lines.empty() && m_lines.back().ending.isEmpty())
            m_lines.back().ending = QByteArrayLiteral("\r\n");
        m_lines.push_back(makeLine(QLatin1Char('[') + section + QLatin1Char(']')));
        m_lines.push_back(makeLine(entry));
        return;
    }
    const int index = findKey(header, key);
    if (index >= 0) {
        // The value is replaced where it stands; the key keeps its own spelling.
        Line& line = m_lines[static_cast<size_t>(index)];
        const QByteArray ending = line.ending.isEmpty() ? QByteArrayLiteral("\r\n") : line.ending;
        // Everything up to the equals sign stays, blanks and quotes after it do not: setting 5 in
        // "Size = 3" gives "Size =5". A CP932 line turns into UTF-8 as a whole.
        line = makeLine(line.text.left(line.text.indexOf(QLatin1Char('=')) + 1) + value);
        line.ending = ending;
        return;
    }
    // After the section's last entry, so blank lines before the next section stay where they are.
    int insertAt = sectionEnd(header);
    // With the header at 3, entries at 4 and 5, a blank line at 6 and the next header at 7,
    // insertAt goes from 7 to 6.
    while (insertAt - 1 > header && trimmed(m_lines[static_cast<size_t>(insertAt - 1)].text).isEmpty())
        --insertAt;
    Line& before = m_lines[static_cast<size_t>(insertAt - 1)];
    if (before.ending.isEmpty())
        before.ending = QByteArrayLiteral("\r\n");
    // Comes last, since inserting may move the lines and leave the reference before dangling.
    m_lines.insert(m_lines.begin() + insertAt, makeLine(entry));
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::bytes() const
{
    QByteArray out;
    for (const Line& line : m_lines)
        out += line.raw + line.ending;
    return out;
}

void IniFile::updateFile()
{
    if (!m_dirty)
        return;
    // On failure m_dirty stays set, so a later call tries again.
    if (!writeFileContents(m_path, bytes()))
        throw WriteError(m_path);
    m_dirty = false;
}

} // namespace platform::fs
