#include "tracklist/ListFile.h"

#include <QFile>

#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
#include "platform/text/Lines.h"
#include "tracklist/TrackRows.h"

QByteArray listFileBody(const TrackRows& rows)
{
    QByteArray body;
    for (int i = 0; i < rows.count(); ++i)
        body += QFile::encodeName(rows.path(i)) + "\r\n";
    return body;
}

QStringList listFileLines(const QByteArray& bytes)
{
    // A list saved by an editor that marks UTF-8 starts with a byte-order mark: only there is it no
    // part of a path.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const qsizetype nul = body.indexOf('\0');
    const QString text = platform::text::decode(nul < 0 ? body : body.left(nul));
    QStringList lines;
    platform::text::forEachLine(
        text, [&](qsizetype start, qsizetype end, qsizetype) { lines << text.mid(start, end - start); });
    return lines;
}

bool isListFilePath(const QString& path)
{
    return platform::fs::extractFileExt(path).toLower() == QLatin1String(".mpl");
}

QString listFileNameWithExtension(const QString& chosen)
{
    if (isListFilePath(chosen))
        return chosen;
    return chosen + QStringLiteral(".mpl");
}
