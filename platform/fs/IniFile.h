#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

// A settings file with the Windows private-profile rules: section and key names compare without
// regard to case; values are trimmed, one pair of enclosing quotes is dropped and at most 2047
// bytes are read; integers are decimal or hexadecimal after "0x", "0X", "$", "x" or "X", and any
// other text gives the caller's default. Writing replaces a value where it stands, adds a missing
// key after the last entry of its section and a missing section at the end of the file, and keeps
// every other byte.
namespace platform::fs {

class IniFile {
public:
    // Reads the file if there is one; a missing or unreadable file reads as empty.
    explicit IniFile(QString path);

    const QString& fileName() const { return m_path; }

    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    int readInteger(const QString& section, const QString& key, int fallback) const;
    bool readBool(const QString& section, const QString& key, bool fallback) const;
    // Whether the file holds the key in the section, whatever its value.
    bool hasKey(const QString& section, const QString& key) const;

    // A value holding a line break (or a NUL) cannot be stored on one line: it would end there and
    // the rest would read as other keys. Such a value is not written; the key keeps what it had.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    // Puts the written values into the file. The new file is complete before it replaces the old
    // one, so a failure leaves the old file as it was. Throws platform::WriteError with the path
    // when the file is read-only or cannot be written.
    void updateFile();

    // The file's bytes as they would be written.
    QByteArray bytes() const;

private:
    struct Line {
        QByteArray raw;    // without its line end
        QByteArray ending; // "\r\n", "\n", "\r" or empty for a last line without one
        QString text;      // decoded: UTF-8 when valid, else CP932
        bool utf8 = true;
    };

    // Index of the section's header line, or -1.
    int findSection(const QString& section) const;
    // Index of the key's line inside the section that starts at header, or -1.
    int findKey(int header, const QString& key) const;
    int sectionEnd(int header) const;
    std::optional<QString> rawValue(const QString& section, const QString& key) const;
    static Line makeLine(const QString& text);

    QString m_path;
    std::vector<Line> m_lines;
    bool m_dirty = false;
};

} // namespace platform::fs
