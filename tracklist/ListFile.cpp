#include "tracklist/ListFile.h"

#include <QFile>

#include "platform/fs/PathParts.h"
#include "platform/text/Codec.h"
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
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        lines << text.mid(start, end - start);
        const bool crlf = end + 1 < text.size() && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n');
        if (end < text.size())
            end += crlf ? 2 : 1;
        start = end;
    }
    return lines;
}

QString listFileNameWithExtension(const QString& chosen)
{
    if (platform::fs::extractFileExt(chosen).toLower() == QLatin1String(".mpl"))
        return chosen;
    return chosen + QStringLiteral(".mpl");
}
