#pragma once

#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>

class TrackRows;

// Songs a pulled-out medium or a crash cut short: a file in the folder under a row's name that is
// shorter than the row's source and holds the source's first bytes. Such a file is the only one a
// command ever offers to write again; anything else of a row's name is never overwritten.
struct CutShortSongs {
    std::vector<int> rows;   // the first row of each such name, in list order
    QList<QByteArray> names; // the files in the folder, as the medium spells them
};

// The cut-short songs of folder. On a medium that matches names without regard to case (caseless),
// "A.MP3" is a row's "a.mp3". A row's name is its name on the medium, numbered or not.
CutShortSongs findCutShortSongs(const TrackRows& rows, const QString& folder, bool caseless, bool numbered);

// The one question before a transfer or an update that meets them: はい copies these again,
// いいえ keeps them as they are.
QString cutShortQuestion(const CutShortSongs& songs);

// Removes the cut-short files so that the copy writes them whole; the first system error number,
// else 0.
int removeCutShortSongs(const QString& folder, const CutShortSongs& songs);
