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
        body += QFile::encodeName(rows.subItem(i, 1)) + "\r\n";
    return body;
}

QStringList listFileLines(const QByteArray& bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    const QString text = platform::text::decode(nul < 0 ? bytes : bytes.left(nul));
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
