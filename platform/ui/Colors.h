#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Colour values of the original platform: 0x00BBGGRR, red in the low byte.
namespace platform::ui {

QColor colorFromTColor(int value);
int tcolorFromColor(const QColor& color);

// Gives one colour role of a widget's palette a colour of its own (label text, panel face).
void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

} // namespace platform::ui
