#pragma once

#include <QIcon>

// The pictures of the commands, by their index in the command map (0–14).
QIcon commandImage(int index);
// The two speed buttons of the destination strip (0: check, 1: open), each with its own picture
// for the disabled state.
QIcon speedButtonGlyph(int which);
QIcon programIcon();
