#pragma once

#include <QByteArray>
#include <QString>

namespace platform::text {

// Bytes from a file or a tag: valid UTF-8 is UTF-8, anything else is taken as CP932 (Shift-JIS as
// Japanese Windows writes it). Undecodable bytes become U+FFFD; nothing is ever dropped, not even a
// byte-order mark at the start (a reader of whole files removes that itself).
QString decode(const QByteArray& bytes);

// CP932 alone, for bytes that are known to come from a Windows machine.
QString decodeCp932(const QByteArray& bytes);

bool isValidUtf8(const QByteArray& bytes);

// Windows-1252, for bytes that Western Windows programs wrote. Its five unassigned bytes become
// U+FFFD.
QString decodeWindows1252(const QByteArray& bytes);

// Text for a file meant for Windows machines. Characters CP932 cannot hold become "?".
QByteArray encodeCp932(const QString& text);

} // namespace platform::text
