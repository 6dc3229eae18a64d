#include "platform/ui/Colors.h"

#include <QWidget>

namespace platform::ui {

QColor colorFromTColor(int value)
{
    const auto v = static_cast<unsigned>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

int tcolorFromColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    // Setting a palette re-resolves it for the widget and its children: skip it when nothing changes,
    // since the totals set their colours after every added row.
    QPalette palette = widget->palette();
    if (palette.color(role) == color && palette.isBrushSet(QPalette::Active, role))
        return;
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace platform::ui
