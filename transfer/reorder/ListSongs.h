#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "transfer/reorder/Reorder.h"

class TrackRows;

// The list's songs in a folder as the reorder and the update see them: each row's song under its
// name on the medium, or under a stale name (its caption bare or with another number, the size of
// its file), whatever the option says; a song found under a stale name comes back under its name.
// sizeOf gives a file's size, -1 when there is none; it is asked only of stale names' files.
FindListSongs listSongsIn(const TrackRows& rows, bool numbered, const QString& folder,
                          const std::function<std::int64_t(const QString& path)>& sizeOf);

// How many files of a plan come back under another name.
int renamesIn(const QList<PlannedMove>& plan);
