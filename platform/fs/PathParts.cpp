/*
 * Splits paths into their parts and works out where a path leads on the disk. The extract and
 * change functions, isPlainFileName() and mediaPlaceOf() work on the text alone, so the path need
 * not exist. resolvedPath() and liesOnAMissingMedium() query the file system: both climb from the
 * path to its nearest existing ancestor and take that folder's canonical form.
 */
#include "platform/fs/PathParts.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

namespace platform::fs {
namespace {

const QChar kDelimiter = QLatin1Char('/');

// Index of the "." that starts the extension, or -1.
qsizetype extensionStart(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name does not count: in /a.b/c the last slash comes after the dot. A name
    // such as .profile is all extension.
    return dot > path.lastIndexOf(kDelimiter) ? dot : -1;
}

} // namespace

QString extractFileName(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole text.
    return path.mid(path.lastIndexOf(kDelimiter) + 1);
}

QString extractFileExt(const QString& path)
{
    const qsizetype dot = extensionStart(path);
    return dot < 0 ? QString() : path.mid(dot);
}

QString extractFilePath(const QString& path)
{
    return path.left(path.lastIndexOf(kDelimiter) + 1);
}

QString extractFileDir(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(kDelimiter);
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString extractFileBaseName(const QString& path)
{
    const QString name = extractFileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes: a.tar.gz becomes a.tar.
    return dot < 0 ? name : name.left(dot);
}

QString includeTrailingPathDelimiter(const QString& path)
{
    // An empty text becomes "/", the root.
    return path.endsWith(kDelimiter) ? path : path + kDelimiter;
}

QString changeFileExt(const QString& path, const QString& ext)
{
    const qsizetype dot = extensionStart(path);
    return (dot < 0 ? path : path.left(dot)) + ext;
}

} // namespace platform::fs

namespace platform::fs {

bool isPlainFileName(const QString& name)
{
    // NUL is refused because it would end the name early in a system call.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(kDelimiter)
           && !name.contains(QChar(0));
}

QString resolvedPath(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return path;
    QString existing = path;
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return QDir::cleanPath(path);
        // The cut part keeps its leading slash so it can be appended later. If /media/u/CARD leads
        // to /mnt/c, then /media/u/CARD/new/a gives /mnt/c/new/a.
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    // An ancestor that resolves to the root would give "//new"; cleanPath joins the slashes.
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

namespace {

bool isMediaFolder(const QString& folder)
{
    static const QStringList kBases = {QStringLiteral("/media"), QStringLiteral("/mnt"), QStringLiteral("/run/media")};
    const QString parent = folder.left(std::max<qsizetype>(folder.lastIndexOf(QLatin1Char('/')), 1));
    // The user folders below /media and /run/media count too, but not those below /mnt.
    return kBases.contains(folder) || parent == QLatin1String("/media") || parent == QLatin1String("/run/media");
}

} // namespace

QString mediaPlaceOf(const QString& path)
{
    for (const char* base : {"/media", "/run/media", "/mnt"}) {
        const QString place = QString::fromLatin1(base);
        // The added slash keeps /mnt2 from matching /mnt.
        if (path == place || path.startsWith(place + QLatin1Char('/')))
            return place;
    }
    return {};
}

bool liesOnAMissingMedium(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    QString existing = QDir::cleanPath(path);
    QString firstMissing;
    while (!QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        // Overwritten at each step, so it ends as the topmost missing name. For /media/u/CARD/a
        // with only /media/u present it is first a, then CARD.
        firstMissing = existing.mid(slash + 1);
        // Keeping at least one character stops the climb at "/", which exists.
        existing = existing.left(std::max<qsizetype>(slash, 1));
    }
    if (firstMissing.isEmpty())
        return false;
    const QString folder = QFileInfo(existing).canonicalFilePath();
    // "/" and "/run" hold media only through the folders named for them.
    if (folder == QLatin1String("/"))
        return firstMissing == QLatin1String("media") || firstMissing == QLatin1String("mnt");
    if (folder == QLatin1String("/run"))
        return firstMissing == QLatin1String("media");
    return isMediaFolder(folder);
}

} // namespace platform::fs
