/*
 * Paints one stored colour value as a filled, framed rectangle; setting it schedules a repaint.
 */
#include "printing/ColorSwatch.h"

#include <QPainter>

#include "platform/ui/Colors.h"

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent)
{
}

void ColorSwatch::setColor(int value)
{
    m_color = value;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), platform::ui::colorFromTColor(m_color));
    painter.setPen(palette().color(QPalette::Mid));
    // The outline would otherwise fall one pixel outside the right and bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
