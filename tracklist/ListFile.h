#pragma once

#include <QByteArray>
#include <QStringList>

class TrackRows;

// The body of a list file (.mpl) and of the play-all playlist (.m3u): the full path of every row,
// top to bottom, each followed by CR LF, in UTF-8 without a byte-order mark. An empty list gives
// no bytes at all.
QByteArray listFileBody(const TrackRows& rows);

// The lines of a list file: UTF-8 when the bytes are valid UTF-8, else CP932 (a list written on a
// Japanese Windows machine). A NUL byte ends the text. Lines end at CR LF, LF or CR; a last line
// without a line end counts, and no empty line follows the final line end. Nothing is trimmed.
QStringList listFileLines(const QByteArray& bytes);

// A name chosen in the save dialog, with ".mpl" appended unless its extension already is ".mpl"
// in any letter case.
QString listFileNameWithExtension(const QString& chosen);
// Whether a path names a list file: its extension is .mpl in any case.
bool isListFilePath(const QString& path);
