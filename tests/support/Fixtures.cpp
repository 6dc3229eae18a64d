/*
 * Makes the files that tests work on and gives a test its own program folder. writeMp3 joins
 * filler bytes and an optional 128-byte tag from trailer and hands them to writeFile, which stops
 * the whole run on failure, so callers need not check. ProgramHome redirects the program's name
 * for as long as it lives.
 */
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "platform/Application.h"

namespace fixtures {
namespace {

// Longer text is cut at width; shorter text leaves the rest of the field as it was, zeros in a new
// trailer.
void put(QByteArray& buffer, int offset, int width, const QByteArray& text)
{
    for (int i = 0; i < width && i < text.size(); ++i)
        buffer[offset + i] = text[i];
}

} // namespace

QByteArray trailer(const Tag& tag)
{
    QByteArray t(128, '\0');
    put(t, 0, 3, "TAG");
    put(t, 3, 30, tag.title);
    put(t, 33, 30, tag.artist);
    put(t, 63, 30, tag.album);
    put(t, 93, 4, tag.year);
    put(t, 97, 30, tag.comment);
    // The number takes the last two of the comment's 30 bytes, a zero and then the track. A
    // negative track leaves the comment its full length.
    if (tag.track >= 0) {
        t[125] = '\0';
        t[126] = static_cast<char>(tag.track);
    }
    t[127] = static_cast<char>(tag.genre);
    return t;
}

QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

QString writeMp3(const QString& folder, const QString& name, int audioBytes, const Tag* tag)
{
    QByteArray bytes(audioBytes, '\xAA');
    if (tag)
        bytes += trailer(*tag);
    return writeFile(folder, name, bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened looks the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The old name is saved before the body replaces it, so that the destructor can put it back.
ProgramHome::ProgramHome() : m_previous(platform::Application::exeName())
{
    platform::Application::setExeName(m_dir.path() + QStringLiteral("/norva"));
}

ProgramHome::~ProgramHome()
{
    platform::Application::setExeName(m_previous);
}

// Returns an empty string on success, otherwise the reason; mutagenMissing tells a missing Python
// module from a script that failed.
QString makeId3v2Fixtures(const QString& folder, bool* mutagenMissing)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import mutagen")});
    *mutagenMissing =
        !probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0;
    if (*mutagenMissing)
        return QStringLiteral("python3-mutagen is missing (scripts/setup.sh installs it)");
    QProcess make;
    make.start(python, {QStringLiteral(NORVA_SOURCE_DIR "/tests/support/make_id3v2_fixtures.py"), folder});
    if (!make.waitForFinished(120000) || make.exitCode() != 0)
        return QString::fromUtf8(make.readAllStandardError());
    return {};
}

} // namespace fixtures
