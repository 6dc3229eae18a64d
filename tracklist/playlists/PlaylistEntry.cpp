// What a playlist's entry names on this machine: a local MP3 file, or nothing.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "tracklist/playlists/Playlist.h"
#include "tracklist/tags/Mp3Tag.h"

namespace {

// A path longer than this is no path (PATH_MAX).
constexpr qsizetype kLongestPath = 4096;

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool hasPercentEscape(const QString& text)
{
    for (qsizetype i = text.indexOf(QLatin1Char('%')); i >= 0 && i + 2 < text.size();
         i = text.indexOf(QLatin1Char('%'), i + 1)) {
        if (hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0)
            return true;
    }
    return false;
}

// A URI's scheme: letters, digits, "+", "-" and "." before the first ":", two characters at least
// (a single letter is a Windows drive, "C:\Music").
QString schemeOf(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 2 || !text[0].isLetter() || text[0].unicode() > 0x7F)
        return {};
    for (qsizetype i = 1; i < colon; ++i) {
        const char16_t u = text[i].unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '+'
                             || u == '-' || u == '.';
        if (!allowed)
            return {};
    }
    return text.left(colon).toLower();
}

// The path a text names, before any file is looked at: a file: URI's path, or the text with
// Windows separators as a path, relative ones in the base folder.
std::optional<QString> pathOf(const QString& text, const QString& baseFolder)
{
    const QString scheme = schemeOf(text);
    if (scheme == QLatin1String("file"))
        return localPathOfFileUri(text);
    if (!scheme.isEmpty())
        return std::nullopt;
    QString path = text;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/'))) {
        if (baseFolder.isEmpty())
            return std::nullopt;
        path = baseFolder + QLatin1Char('/') + path;
    }
    return QDir::cleanPath(path);
}

enum class Found { Nothing, Mp3, Other };

Found lookUp(const QString& path, const QString& playlistPath)
{
    if (path.size() > kLongestPath || path.contains(QChar(0)))
        return Found::Nothing;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Found::Nothing;
    if (!S_ISREG(st.st_mode) || !isMp3Path(path) || path == playlistPath)
        return Found::Other;
    return Found::Mp3;
}

} // namespace

std::optional<QString> percentDecoded(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '%') {
            bytes += utf8[i];
            continue;
        }
        if (i + 2 >= utf8.size())
            return std::nullopt;
        const int high = hexValue(QLatin1Char(utf8[i + 1]));
        const int low = hexValue(QLatin1Char(utf8[i + 2]));
        if (high < 0 || low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

std::optional<QString> localPathOfFileUri(const QString& uri)
{
    QString rest = uri.mid(5); // after "file:"
    if (rest.startsWith(QLatin1String("//"))) {
        const qsizetype slash = rest.indexOf(QLatin1Char('/'), 2);
        if (slash < 0)
            return std::nullopt;
        const QString host = rest.mid(2, slash - 2);
        if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        rest = rest.mid(slash);
    }
    if (!rest.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const auto path = percentDecoded(rest);
    if (!path)
        return std::nullopt;
    return QDir::cleanPath(*path);
}

std::optional<QString> resolvePlaylistEntry(const PlaylistEntry& entry, const QString& playlistPath)
{
    for (const QString& spelling : entry.spellings) {
        QStringList tries{spelling};
        // Spaces around an entry, and VLC's escapes in relative entries, are tried after the entry
        // as it is written: a file whose real name holds them is found first.
        QString trimmed = spelling;
        while (!trimmed.isEmpty() && (trimmed.front() == QLatin1Char(' ') || trimmed.front() == QLatin1Char('\t')))
            trimmed.remove(0, 1);
        while (!trimmed.isEmpty() && (trimmed.back() == QLatin1Char(' ') || trimmed.back() == QLatin1Char('\t')))
            trimmed.chop(1);
        if (trimmed != spelling && !trimmed.isEmpty())
            tries << trimmed;
        if (schemeOf(trimmed).isEmpty() && hasPercentEscape(trimmed)) {
            if (const auto decoded = percentDecoded(trimmed))
                tries << *decoded;
        }
        for (const QString& text : tries) {
            const auto path = pathOf(text, entry.baseFolder);
            if (path && lookUp(*path, playlistPath) == Found::Mp3)
                return path;
        }
    }
    return std::nullopt;
}
