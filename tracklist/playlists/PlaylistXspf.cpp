// XSPF playlists: each playlist/trackList/track's own <location>, with the bases xml:base gives.
#include <vector>

#include <QUrl>
#include <QXmlStreamReader>

#include "platform/fs/PathParts.h"
#include "tracklist/playlists/Playlist.h"

namespace {

const QString kXspfNamespace = QStringLiteral("http://xspf.org/ns/0/");
const QString kXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
constexpr qsizetype kLongestShown = 200;

// The local folder a base URI stands for: everything up to its last "/" ("file:///a/b/" and
// "file:///a/b.xspf" both give /a/...). Empty when the base is no local file.
QString folderOfBase(const QUrl& base)
{
    QUrl local = base;
    if (local.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return {};
    if (local.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        local.setHost(QString());
    if (!local.host().isEmpty())
        return {};
    const QString path = local.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

bool isTrackPart(const QXmlStreamReader& xml, const QString& ns)
{
    return xml.namespaceUri() == ns;
}

QString shownOf(const QString& text)
{
    QString shown = text.left(kLongestShown);
    for (QChar& c : shown) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    if (text.size() > kLongestShown)
        shown += QStringLiteral("…");
    return shown;
}

} // namespace

PlaylistContent readXspf(const QByteArray& bytes, const QString& path)
{
    PlaylistContent content;
    QXmlStreamReader xml(bytes);
    struct Level {
        QString name; // the element's local name when it is in the playlist's namespace, else empty
        QUrl base;
    };
    std::vector<Level> levels;
    QString ns;
    const QUrl documentBase = QUrl::fromLocalFile(path);
    PlaylistEntry* track = nullptr; // the track being read, with its locations
    QString location;
    bool inLocation = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A DTD may declare entities that expand without end: refused before anything expands.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return {};
        if (token == QXmlStreamReader::StartElement) {
            if (levels.empty()) {
                ns = xml.namespaceUri().toString();
                if (xml.name() != QLatin1String("playlist") || (ns != kXspfNamespace && !ns.isEmpty()))
                    return {};
            }
            const QUrl parentBase = levels.empty() ? documentBase : levels.back().base;
            const QStringView xmlBase = xml.attributes().value(kXmlNamespace, QStringLiteral("base"));
            const QUrl base = xmlBase.isNull() ? parentBase : parentBase.resolved(QUrl(xmlBase.toString()));
            const QString name = isTrackPart(xml, ns) ? xml.name().toString() : QString();
            levels.push_back({name, base});
            const size_t depth = levels.size();
            if (depth == 3 && name == QLatin1String("track") && levels[1].name == QLatin1String("trackList")) {
                content.entries.push_back({});
                track = &content.entries.back();
                track->baseFolder = folderOfBase(base);
            } else if (depth == 4 && track && name == QLatin1String("location")) {
                inLocation = true;
                location.clear();
            }
        } else if (token == QXmlStreamReader::Characters && inLocation) {
            location += xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            const size_t depth = levels.size();
            if (depth == 4 && inLocation) {
                inLocation = false;
                const QString text = location.trimmed();
                if (track->shown.isEmpty())
                    track->shown = shownOf(text);
                const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
                                     && !text.contains(QChar(0)) && !text.isEmpty();
                if (oneLine)
                    track->spellings << text;
            } else if (depth == 3 && track) {
                track = nullptr;
            }
            levels.pop_back();
        }
    }
    // A file cut short, or no XML at all, is refused whole: what it holds cannot be trusted.
    if (xml.hasError())
        return {};
    content.isPlaylist = true;
    // A track without a location names nothing: it is no entry.
    std::erase_if(content.entries,
                  [](const PlaylistEntry& entry) { return entry.shown.isEmpty() && entry.spellings.isEmpty(); });
    return content;
}
