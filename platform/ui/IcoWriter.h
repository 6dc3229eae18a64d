#pragma once

#include <QByteArray>

class QImage;

namespace platform::ui {

// A Windows icon file holding one 32 × 32 image as the original platform stored icons: a
// device-independent bitmap of 4 bits per pixel in the standard 16-colour palette, each pixel the
// nearest of those colours, followed by the 1-bit transparency mask. image is scaled to 32 × 32;
// an empty one gives a fully transparent icon.
QByteArray icoFile16Colors(const QImage& image);

} // namespace platform::ui
