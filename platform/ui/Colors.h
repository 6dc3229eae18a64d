#pragma once

#include <QColor>

// Colour values of the original platform: 0x00BBGGRR, red in the low byte.
namespace platform::ui {

QColor colorFromTColor(int value);
int tcolorFromColor(const QColor& color);

} // namespace platform::ui
