#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Test fixtures made on the spot: files written byte by byte in a temporary folder.
namespace fixtures {

struct Tag {
    QByteArray title, artist, album, year, comment;
    int track = -1; // -1: an ID3v1.0 tag (byte 125 is part of the comment)
    int genre = 0;
};

// A 128-byte ID3v1 trailer.
QByteArray trailer(const Tag& tag);

// Writes bytes to folder/name and returns the full path.
QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes);

// An "MP3" of audioBytes bytes of audio, with the tag appended when given.
QString writeMp3(const QString& folder, const QString& name, int audioBytes, const Tag* tag = nullptr);

QByteArray readFile(const QString& path);

// Writes the ID3v2 fixtures (tests/support/make_id3v2_fixtures.py, with mutagen) into folder. Empty
// when they were made; else why not: mutagen missing (a skip outside CI) or the script's error.
QString makeId3v2Fixtures(const QString& folder, bool* mutagenMissing);

// A temporary folder that the program treats as the folder of its program file, so settings and
// lists land there and nowhere else. Restores the previous program path when it goes.
class ProgramHome {
public:
    ProgramHome();
    ~ProgramHome();
    QString path() const { return m_dir.path(); }
    QString settingsFile() const { return m_dir.path() + QStringLiteral("/norva.ini"); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace fixtures
