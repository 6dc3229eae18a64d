#pragma once

#include <QString>

// Hands a song or the playlist to the desktop's player. Where the desktop would give it to this
// program itself (which is no player), it says so instead of starting a second window.
void openInPlayer(const QString& path);
